/// A window onto a larger container, which the finger drags and flings.
#pragma once

#include "platform/controls/ScrollAxis.h"
#include "platform/scene/Layer.h"

#include <optional>

namespace engine {

class ScrollView;

enum class ScrollDirection { None, Horizontal, Vertical, Both };

class ScrollViewDelegate : public virtual Trackable {
public:
    /// After every change of the offset.
    virtual void scrollViewDidScroll(ScrollView*) {}
};

/// The node's own content size is the size of the view; what scrolls has the *container size*, and is added to
/// `getContainer()`. The offset is the place of the container's lower left corner in the view.
///
/// The view is asked about a touch just before ordinary controls and does not swallow it, so a button inside it can be
/// tapped and a drag that starts on that button still scrolls.
class ScrollView : public Layer {
public:
    static constexpr int kTouchPriority = -1;
    static constexpr float kScrollSeconds = 0.15F;

    explicit ScrollView(Size viewSize = {200, 200}, Ref<Node> container = nullptr);

    Size getViewSize() const { return getContentSize(); }
    void setViewSize(Size size) { setContentSize(size); }

    Node* getContainer() const { return m_container; }
    /// Takes the node from any parent that it has, and keeps its position as the offset.
    void setContainer(Ref<Node> container);
    Size getContainerSize() const { return m_container->getContentSize(); }
    void setContainerSize(Size size) { m_container->setContentSize(size); }

    Point getContentOffset() const { return m_container->getPosition(); }
    /// Ends any coasting. A view that bounces takes any offset; one that does not stops at the ends of its content.
    void setContentOffset(Point offset, bool animated = false);
    void setContentOffsetInDuration(Point offset, float seconds);
    /// Shows the container's top and right ends.
    Point getMinOffset() const;
    /// Shows the container's bottom and left ends.
    Point getMaxOffset() const { return {}; }

    /// Both at first.
    ScrollDirection getDirection() const { return m_direction; }
    virtual void setDirection(ScrollDirection direction) { m_direction = direction; }
    bool isBounceable() const { return m_bounceable; }
    void setBounceable(bool bounceable) { m_bounceable = bounceable; }
    bool isClipping() const { return m_clipping; }
    void setClipping(bool clipping) { m_clipping = clipping; }

    void setScrollDelegate(ScrollViewDelegate* delegate) { m_scrollDelegate = delegate; }

    bool swallowsTouches() const override { return false; }
    bool touchBegan(const Touch& touch) override;
    void touchMoved(const Touch& touch) override;
    void touchEnded(const Touch& touch) override { liftFinger(touch.id); }
    void touchCancelled(const Touch& touch) override { liftFinger(touch.id); }

    void onEnter() override;
    void update(float dt) override;
    void visit(const Affine& parentToWorld) override;

protected:
    virtual void didScroll();
    /// Where a container that is lower than the view comes to rest.
    virtual bool restsAtTop() const { return true; }

    /// Moves to the offset as it stands, and ends any coasting.
    void jumpTo(Point offset);
    /// The nearest offset at which the container may rest.
    Point clampOffset(Point offset) const;
    /// Whether a finger, inertia or an animation has hold of the container.
    bool isInMotion() const { return !m_fingers.empty() || m_coasting || m_glide; }

    int getTouchCount() const { return static_cast<int>(m_fingers.size()); }
    /// Whether the present touch has become a drag, or has had a second finger beside it.
    bool hasTouchMoved() const { return m_touchMoved; }

private:
    struct Glide {
        Point from;
        Point to;
        float seconds = 0;
        float elapsed = 0;
    };

    ScrollAxis horizontalAxis() const;
    ScrollAxis verticalAxis() const;
    bool scrollsAlong(ScrollDirection axis) const {
        return m_direction == axis || m_direction == ScrollDirection::Both;
    }
    void moveTo(Point offset);
    void liftFinger(int id);
    void coast(float dt);
    void glide(float dt);

    Ref<Node> m_container;
    Weak<ScrollViewDelegate> m_scrollDelegate;
    ScrollDirection m_direction = ScrollDirection::Both;
    bool m_bounceable = true;
    bool m_clipping = true;

    /// The first one drags.
    std::vector<int> m_fingers;
    bool m_touchMoved = false;
    Point m_draggedThisFrame;
    Point m_velocity;
    bool m_coasting = false;
    std::optional<Glide> m_glide;
};

} // namespace engine
