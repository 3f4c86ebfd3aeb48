/*
 * Keeps the object's own gray flag and, if the object is also a node, passes the value to its
 * whole subtree.
 */
#include "game/foundation/widgets/ZGrayObject.h"

#include "platform/scene/Node.h"

namespace game {
namespace {

void setDescendantsBlack(const Node& node, bool black) {
    for (const Ref<Node>& child : node.getChildren()) {
        if (auto* gray = dynamic_cast<ZGrayProtocol*>(child.get())) {
            gray->setBlack(black);
        }
        // Goes on below plain nodes too, so that a gray object beneath one is reached. Nested gray
        // objects may be set more than once, to the same value.
        setDescendantsBlack(*child, black);
    }
}

} // namespace

void ZGrayObject::setBlack(bool black) {
    m_black = black;
    if (const auto* node = dynamic_cast<Node*>(this)) {
        setDescendantsBlack(*node, black);
    }
}

} // namespace game
