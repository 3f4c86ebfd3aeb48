/// The base of every screen of the game. docs/adding-a-screen.md walks through one.
#pragma once

#include "Classes/data/Params.h"
#include "Classes/layers/ZRootLayer.h"
#include "game/foundation/net/Listener.h"
#include "game/foundation/resources/ZPlistManager.h"
#include "game/foundation/window/Build.h"

namespace game {

class ZRootScene;

/// Only the current window runs. One that is covered, even by a dialog, is exited: its actions and timers wait and it
/// takes no touches, but it still hears notifications.
class ZWindow : public ZRootLayer, public Listener {
public:
    /// Makes the window take every touch that its controls leave.
    void init() override;

    /// These take the place of the root layer's namesakes, whose flags mean other things.
    virtual void presentRootLayer(Fade fade);
    virtual void dismissRootLayer(Fade fade);
    void replaceRootLayer(Fade fade);
    void dismissAllLayers(Fade fade);
    /// The delay runs on while the window is covered.
    void dismissLater(Fade fade, float delay);

    /// Whether the transition that brings this window in fades.
    bool isEnableAnimaInOut() const { return m_enableAnimaInOut; }
    void setEnableAnimaInOut(bool enable) { m_enableAnimaInOut = enable; }

    /// Called once the window is on the stack, before its transition.
    virtual void onPresented() {}
    bool isDialog() const;

    /// Null outside a root scene.
    ZRootScene* scene() const;
    static ZWindow* current();

    static void post(Ref<ZDataRequest> request);
    /// Shows the busy indicator until the reply, and a box for an error.
    static void post(ActionCode action, const Params& params = {});
    static void startAIV();
    static void stopAIV();

    static void messageBox(std::string_view text);
    static void playButtonSound();
    static void playSoundById(int id);

    void onBackClick() override;
    void onCloseClick() override;

    /// Each of these also calls one of the hooks `willMoveToWindow` and `didMoveToWindow`. The latter, with a parent,
    /// comes every time the window has arrived on top: the place to refresh it.
    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    void onExitTransitionDidStart() override;
    void onExit() override;
    void onEnterForeground() override {}
    void onEnterBackground() override {}

protected:
    /// Loads the sheets, which go with the window, and reads the layout with its fonts and texts. Bind first.
    /// An empty name reads nothing, for a base whose subclass brings the layout.
    Node* load(std::string_view layout, std::initializer_list<std::string_view> sheets = {});
    /// Binds an edit box and gives it a native field, which shows while the window is on top.
    void bindEditBox(std::string_view name, EditBox*& member);

private:
    ScopedSheets m_sheets;
    bool m_enableAnimaInOut = false;
};

/// A window that is shown above its owner without hiding it, and never fades.
class ZDialog : public ZWindow {
public:
    void presentRootLayer(Fade fade) override;
    void dismissRootLayer(Fade fade) override;

    /// The first window below that is no dialog, or else the game window layer. Null when this is not on the stack.
    ZWindow* getOwnner() const;
};

} // namespace game
