/// Heads and item pictures at the right scale. Picture files come in one resolution for all screens.
#pragma once

#include "game/foundation/widgets/ZRichSprite.h"

#include <string_view>

namespace engine {
class LayoutOwner;
}

namespace game {

/// Binds a sprite that will show picture files, and scales it once so that on every screen a pixel of the file is a
/// point times the layout's scale: a head of 120 pixels with `scale="0.5"` is 60 points wide.
void bindPicture(LayoutOwner& owner, std::string_view name, ZRichSprite*& member);

/// A frame of the sheets that are loaded; an empty or unknown name leaves the sprite blank.
void showFrame(Sprite& sprite, std::string_view frameName);

/// A player's head, by its icon id. Leaves the scale alone.
void showHead(ZRichSprite* sprite, int iconId, bool background = true);

/// Leaves the scale alone. A prop without an icon shows nothing.
void showPropIcon(ZRichSprite* sprite, int propId);

/// The bare icon of any item, be it a prop's frame or a picture file, scaled to fit a square of `side` points. For an
/// icon with its frame, stars and name there is `ZHandBookCell`.
void showItemIcon(ZRichSprite* sprite, int itemId, float side);

} // namespace game
