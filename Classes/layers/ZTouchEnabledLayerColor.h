/// A translucent sheet that swallows every touch while it is visible, except for the nodes that it lifts above itself.
#pragma once

#include "Classes/clock/ZTimer.h"
#include "platform/render/ColorLayer.h"

#include <functional>
#include <string>
#include <vector>

namespace engine {
class Label;
}

namespace zolta {

/// The layer keeps one for its owner, and never calls it.
class ZTouchEnabledLayerDelegate : public virtual engine::Trackable {};

class ZTouchEnabledLayerColor : public engine::ColorLayer, public ZTimerDelegate {
public:
    static constexpr int kTouchPriority = -256;
    using DismissCallback = std::function<void(engine::Node*)>;

    /// Half-transparent black, the size of the design area.
    ZTouchEnabledLayerColor();
    ZTouchEnabledLayerColor(engine::Rgba color, engine::Size size);
    ~ZTouchEnabledLayerColor() override;

    ZTouchEnabledLayerDelegate* getDelegate() const { return m_delegate; }
    void setDelegate(ZTouchEnabledLayerDelegate* delegate) { m_delegate = delegate; }

    void show() { setVisible(true); }
    void hide() { setVisible(false); }

    /// Makes the node a child of this layer, at the same place on the screen. From the next frame on it takes touches
    /// before this layer does.
    void presentNode(engine::Node* node);
    /// Puts a node back, now or in the next frame; its z-order becomes the index that it had among its siblings.
    /// `done`, if any, is called even for a node that was not presented.
    void dismissNode(engine::Node* node, DismissCallback done, bool immediately);
    void dismissAllNodes();

    /// In the next frame, puts the touch priorities of the subtree ahead of this layer's.
    void updatePriority(engine::Node* node);
    /// Only layers have a priority; that of any other node is 0 and cannot be set.
    static int getPriority(const engine::Node* node);
    static void setPriority(engine::Node* node, int priority);

    /// With `animate` the text appears one character at a time.
    void setTipString(engine::Label* label, std::string_view text, bool animate);
    bool getTipAnimation() const { return m_isTipAnimating; }
    void setTipAnimation(bool isAnimating) { m_isTipAnimating = isAnimating; }
    void onTimeOut(int gid, int count) override;

    void setParent(engine::Node* parent) override;
    void setVisible(bool visible) override;
    /// A hidden layer ignores both, and catches up when it is shown.
    void onEnter() override;
    void onExit() override;
    bool touchBegan(const engine::Touch&) override { return isTouchEnabled() && isVisible(); }

private:
    struct ZBakProrityInfo {
        engine::Weak<engine::Layer> layer;
        int priority;
    };

    /// What presenting a node has changed.
    struct ZBakNodeInfo {
        engine::Weak<engine::Node> node;
        engine::Weak<engine::Node> parent;
        int index;
        engine::Point position;
        engine::Point scale;
        std::vector<ZBakProrityInfo> priorities;
    };

    static void putBack(const ZBakNodeInfo& backup);
    void dismissNodeEx(engine::Node* node, const DismissCallback& done);
    void updatePriorityEx(engine::Node& node);

    engine::Weak<ZTouchEnabledLayerDelegate> m_delegate;
    std::vector<ZBakNodeInfo> m_backups;

    engine::Ref<ZTimer> m_tipTimer;
    engine::Weak<engine::Label> m_tipLabel;
    std::string m_tipText;
    std::size_t m_tipPosition = 0;
    bool m_isTipAnimating = false;
};

} // namespace zolta
