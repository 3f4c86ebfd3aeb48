/*
 * Fills sprites from two sources: frames of loaded sheets, found by name through ZPlistManager,
 * and picture files, set as textures. Scaling is separate from most of this: bindPicture adjusts
 * it once at binding, and only showItemIcon sets it again.
 */
#include "game/foundation/ui/Pictures.h"

#include "game/foundation/config/Table.h"
#include "game/foundation/config/ZGameConfig.h"
#include "game/foundation/model/ZPlayer.h"
#include "game/foundation/resources/ZPlistManager.h"
#include "game/foundation/ui/ZUIHelper.h"
#include "platform/layout/LayoutOwner.h"

namespace game {

void bindPicture(LayoutOwner& owner, std::string_view name, ZRichSprite*& member) {
    // The callback writes through a reference, so the member must still exist when the owner runs
    // it. adjustScale multiplies the present scale, so a second run on the same sprite would scale
    // it twice.
    owner.bindWith<ZRichSprite>(name, [&member](ZRichSprite* sprite) {
        member = sprite;
        ZUIHelper::adjustScale(sprite);
    });
}

void showFrame(Sprite& sprite, std::string_view frameName) {
    sprite.setFrame(frameName.empty() ? nullptr : ZPlistManager::getInstance()->spriteFrameWithName(frameName));
}

void showHead(ZRichSprite* sprite, int iconId, bool background) {
    if (sprite) {
        sprite->setTexture(ZPlayer::getIcon(iconId), background);
    }
}

void showPropIcon(ZRichSprite* sprite, int propId) {
    // For a prop the icon is the name of a frame, while showItemIcon uses the same call to get a
    // picture file for other types. The sprite must not be null here.
    const std::string frame = ZGameConfig::getItemIcon(propId);
    sprite->setFrame(isNone(frame) ? nullptr : ZPlistManager::getInstance()->spriteFrameWithName(frame));
}

void showItemIcon(ZRichSprite* sprite, int itemId, float side) {
    if (!sprite) {
        return;
    }
    if (ZGameConfig::getItemType(itemId) == ItemType::Prop) {
        showPropIcon(sprite, itemId);
    } else {
        sprite->setTexture(ZGameConfig::getItemIcon(itemId), false);
    }
    if (const Size size = sprite->getContentSize(); !size.isEmpty()) {
        // The longer side decides: a 120 by 90 picture with a side of 60 gets a scale of 0.5. An
        // empty size is skipped, as it would divide by zero.
        sprite->setScale(side / std::max(size.width, size.height));
    }
}

} // namespace game
