/*
 * Climbs through the scroll views around a node; one clipping view that does not contain the point
 * is enough to refuse it.
 */
#include "platform/controls/Reach.h"

#include "platform/controls/ScrollView.h"

namespace engine {

bool isReachable(const Node& node, Point world) {
    if (!node.isShown()) {
        return false;
    }
    for (auto* view = node.findAncestor<ScrollView>(); view; view = view->findAncestor<ScrollView>()) {
        if (view->isClipping() && !view->containsWorldPoint(world)) {
            return false;
        }
    }
    return true;
}

} // namespace engine
