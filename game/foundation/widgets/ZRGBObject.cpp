/*
 * Keeps one colour and opacity on the object and hands each change to the nodes below it. Both
 * setters share cascade, which gets the matching Colorable setter as a member pointer.
 */
#include "game/foundation/widgets/ZRGBObject.h"

#include "platform/render/NineSlice.h"
#include "platform/render/Sprite.h"

namespace game {
namespace {

template <class Value>
void cascade(const Node* node, void (Colorable::*set)(Value), Value value) {
    // The setters' cast gives null for an object that is not a node; only its own value changes
    // then.
    if (!node) {
        return;
    }
    for (Node* child : node->getChildren()) {
        auto* colorable = dynamic_cast<Colorable*>(child);
        if (colorable) {
            (colorable->*set)(value);
        }
        if (!colorable || dynamic_cast<Sprite*>(child) || dynamic_cast<NineSlice*>(child)) {
            cascade(child, set, value);
        }
    }
}

} // namespace

void ZRGBObject::setColor(Color color) {
    Colorable::setColor(color);
    cascade(dynamic_cast<Node*>(this), &Colorable::setColor, color);
}

void ZRGBObject::setOpacity(std::uint8_t opacity) {
    // Setting the same opacity again does not reach children added since; they take the next
    // different value.
    if (opacity != getOpacity()) {
        Colorable::setOpacity(opacity);
        cascade(dynamic_cast<Node*>(this), &Colorable::setOpacity, opacity);
    }
}

} // namespace game
