/// A node that lines its children up side by side.
#pragma once

#include "game/foundation/Prelude.h"
#include "platform/scene/Node.h"

namespace game {

/// Children anchored at x = 0 follow the first of them to the right; all others precede the last of them.
class ZDockPanel : public Node {
public:
    /// Post it with the panel as its object after changing a child's size.
    static constexpr std::string_view kContextSizeChanged = "ContextSizeChanged";

    ZDockPanel();

    float getGap() const { return m_gap; }
    void setGap(float gap) { m_gap = gap; }

    /// Happens by itself before the first drawing after a child has come or gone.
    void updateChildrenDock();

    void removeChild(Node* child, bool cleanUp = true) override;
    void visit(const Affine& parentToWorld) override;

protected:
    void attachChild(Ref<Node> child, int z, int tag) override;

private:
    float m_gap = 2;
    bool m_dirty = true;
};

} // namespace game
