/*
 * Puts a mark on a node or takes it off by its tag, so switching it off needs the same tag that
 * switched it on.
 */
#include "game/foundation/ui/Glow.h"

#include "game/foundation/ui/ZUIHelper.h"
#include "platform/scene/Node.h"

namespace game {

Node* setGlow(Node* node, bool on, std::string_view animation, int tag, float scale) {
    if (!on) {
        ZUIHelper::removeUIAnimByTag(node, tag);
        return nullptr;
    }
    Node* mark = ZUIHelper::playUIAnimWithTag(animation, node, tag);
    if (mark) {
        mark->setScale(scale);
    }
    return mark;
}

} // namespace game
