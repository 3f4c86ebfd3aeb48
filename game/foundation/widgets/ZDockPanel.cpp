/*
 * Places the children in two chains, one built from the first child rightwards and one from the
 * last child leftwards. A child coming or going, or a posted kContextSizeChanged, only marks the
 * panel dirty; the next visit does the work, so many changes between two drawings cost one pass.
 */
#include "game/foundation/widgets/ZDockPanel.h"

#include "platform/core/Notifications.h"

namespace game {
namespace {

/// The x of the place that lies `share` of the way across the node.
float edgeOf(const Node& node, float share) {
    // A node at x 100 with anchor 0.5, width 40 and scale 1 has its right edge (share 1) at 120
    // and its left edge (share 0) at 80.
    return node.getPosition().x + (share - node.getAnchor().x) * node.getContentSize().width * node.getScaleX();
}

} // namespace

ZDockPanel::ZDockPanel() {
    notifications().addObserver(
        this, kContextSizeChanged, [this](Object*) { m_dirty = true; }, this);
}

void ZDockPanel::updateChildrenDock() {
    const Node* neighbour = nullptr;
    for (Node* child : getChildren()) {
        if (child->getAnchor().x == 0) {
            if (neighbour) {
                child->setPositionX(edgeOf(*neighbour, 1) + m_gap);
            }
            neighbour = child;
        }
    }
    neighbour = nullptr;
    // Runs backwards so that each child is placed against a neighbour whose own position is
    // already settled.
    for (int i = getChildCount() - 1; i >= 0; --i) {
        if (Node* child = childAt(i); child->getAnchor().x != 0) {
            if (neighbour) {
                child->setPositionX(edgeOf(*neighbour, 0) - m_gap);
            }
            neighbour = child;
        }
    }
}

void ZDockPanel::attachChild(Ref<Node> child, int z, int tag) {
    Node::attachChild(std::move(child), z, tag);
    m_dirty = true;
}

void ZDockPanel::removeChild(Node* child, bool cleanUp) {
    Node::removeChild(child, cleanUp);
    m_dirty = true;
}

void ZDockPanel::visit(const Affine& parentToWorld) {
    // Docking comes before Node::visit, or the children would be drawn once at their old places.
    if (std::exchange(m_dirty, false)) {
        updateChildrenDock();
    }
    Node::visit(parentToWorld);
}

} // namespace game
