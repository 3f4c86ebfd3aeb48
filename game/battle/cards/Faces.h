/// The groups of layout members that the cells and panels of cards and magics have in common.
#pragma once

#include "game/foundation/Prelude.h"

#include <array>
#include <string_view>

namespace engine {
class Label;
class LayoutOwner;
class Node;
class Sprite;
} // namespace engine
namespace zolta {
class ZRichLabelTTF;
}

namespace game {

class ZRichSprite;
class ZUserCard;
class ZUserObject;

/// Through the texture worker, or at once from the bag's cache.
void showPicture(ZRichSprite& sprite, std::string_view path, bool inBackground);
/// Keeps the width at which the text wraps, and lifts the limit on its height.
void letGrowDownwards(Label& label);

/// The picture of a card or magic under the frame of its race, with its level and stars.
struct Face {
    void bind(LayoutOwner& owner);
    /// Takes the object's own `getIcon` and `getRaceIcon`.
    void show(const ZUserObject& object, bool inBackground);
    /// Puts a name on the band of a middle-sized frame.
    static void placeName(Label& name);

    ZRichSprite* icon = nullptr;
    /// Null in a cell that leaves the frame to the slot it stands in.
    Sprite* race = nullptr;
    Label* level = nullptr;
    Node* stars = nullptr;
};

/// The same at full size, where the frame is a picture file too and carries the name.
struct LargeFace {
    static constexpr float kCardNameX = 102;
    static constexpr float kMagicNameX = 95;

    void bind(LayoutOwner& owner);
    /// Call once the layout is read.
    void arrange(float nameX);
    void show(const ZUserObject& object);

    ZRichLabelTTF* name = nullptr;
    ZRichSprite* icon = nullptr;
    ZRichSprite* race = nullptr;
    Label* level = nullptr;
    Node* stars = nullptr;
};

struct Strength {
    void bind(LayoutOwner& owner);
    void show(const ZUserCard& card);
    /// Takes off the tint that a battle gives to changed values.
    void whiten();

    Label* attack = nullptr;
    Label* hp = nullptr;
};

struct AwakeningMarks {
    void bind(LayoutOwner& owner);
    void show(const ZUserCard& card);

    std::array<Sprite*, 3> marks{};
};

/// What a card has on its large face, and a magic has not.
struct CardNumbers {
    void bind(LayoutOwner& owner);
    void show(const ZUserCard& card);

    Strength strength;
    AwakeningMarks awakening;
    Label* round = nullptr;
    Label* leadership = nullptr;
};

} // namespace game
