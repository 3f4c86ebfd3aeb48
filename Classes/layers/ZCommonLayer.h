/// The base of every full-screen layer and window: what a stack of layers needs from each of its members.
#pragma once

#include "platform/scene/Layer.h"

#include <optional>
#include <string>
#include <string_view>

namespace zolta {

class ZMaskLayer;

class ZCommonLayer : public engine::Layer {
public:
    static constexpr int kTouchPriority = 500;

    ZCommonLayer();

    /// Makes the layer fill the screen from (0, 0) and take no touches. The constructor has done that once.
    virtual void init();

    /// The unqualified name of the most derived class.
    const std::string& getClass() const;
    /// True for that name and for "ZCommonLayer", but not for the classes in between.
    bool isKindOf(std::string_view className) const { return className == getClass() || className == "ZCommonLayer"; }

    /// Claims every touch while touches are enabled.
    bool touchBegan(const engine::Touch&) override { return isTouchEnabled(); }
    /// The centre of the range of 1000 in which `updatePriorityTouchLayer` puts the priorities of the layer's controls.
    int getBaseTouchPriority() const { return m_baseTouchPriority; }
    void setBaseTouchPriority(int priority) { m_baseTouchPriority = priority; }
    /// Adds the base priority to that of every layer below `node`, wrapping into the range.
    virtual void updatePriorityTouchLayer(engine::Node* node);
    /// Has the shape of an invocation's action.
    engine::Object* onNeedRegisterTouchDispatcher(int, engine::Object*);

    /// A layer under a full-screen one is hidden, and moved aside so that nothing in it can be hit.
    bool getOutOfScreen() const { return m_isOutOfScreen; }
    void setOutOfScreen(bool isOut);

    bool getInForeground() const { return m_isInForeground; }
    void setInForeground(bool isInForeground) { m_isInForeground = isInForeground; }
    /// The layer has become the top of its stack, or has been covered: it is entered, or exited.
    virtual void onEnterForeground();
    virtual void onEnterBackground();
    /// `window` is the layer's parent, or null when it is leaving.
    virtual void willMoveToWindow(engine::Node* /*window*/) {}
    virtual void didMoveToWindow(engine::Node* /*window*/) {}

    virtual void onOK() {}
    virtual void onCancel() {}
    virtual int refresh(int /*reason*/) { return 0; }

    // Transitions. A new layer takes those named "in" and "out"; one without them is faded through the mask.

    /// The one object is shared by all layers that take it.
    static void registerAction(engine::Ref<engine::Action> action, std::string_view name);
    static void unregisterAction(std::string_view name);
    /// No name leaves that action as it is; an unknown name clears it.
    void setActions(std::optional<std::string_view> inName, std::optional<std::string_view> outName);
    engine::Action* getActionIn() const { return m_actionIn; }
    void setActionIn(engine::Ref<engine::Action> action) { m_actionIn = std::move(action); }
    engine::Action* getActionOut() const { return m_actionOut; }
    void setActionOut(engine::Ref<engine::Action> action) { m_actionOut = std::move(action); }
    bool getDisableAnimInOut() const { return m_disableAnimInOut; }
    void setDisableAnimInOut(bool isDisabled) { m_disableAnimInOut = isDisabled; }

    /// Runs the action on this layer, and then calls the end hook of `target`, or of this layer for null.
    void animIn(ZCommonLayer* target);
    void animOut(ZCommonLayer* target);
    /// Both switch touches back on.
    virtual void animInEnd();
    virtual void animOutEnd();

    static ZMaskLayer* getMaskLayer();
    static void setMaskLayer(ZMaskLayer* mask);

    /// The busy indicator of the framework scene.
    static void startAIV(bool lockTouch);
    static void stopAIV();

protected:
    engine::Affine adjustTransform(const engine::Affine& placed) const override;
    /// The game delegate's screen size; before the launch, the window's.
    static engine::Size getScreenSize();

private:
    void runTransition(engine::Action* action, ZCommonLayer* target, void (ZCommonLayer::*end)());

    engine::Ref<engine::Action> m_actionIn;
    engine::Ref<engine::Action> m_actionOut;
    int m_baseTouchPriority = 0;
    bool m_isInForeground = true;
    bool m_disableAnimInOut = false;
    bool m_isOutOfScreen = false;
};

} // namespace zolta
