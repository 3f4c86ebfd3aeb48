/// The scene in which the game's windows are stacked. It decides which one is current; the mask carries that out.
#pragma once

#include "game/foundation/window/ZFramedScene.h"
#include "game/foundation/window/ZWindow.h"
#include "platform/core/ClassName.h"

namespace game {

class ZLoadingLayer2;
class ZMaskWindow2;

/// Holds the other layers.
class ZScaleWindow : public ZWindow {};
/// Holds the main game screen, and is the current window while the stack is empty.
class ZGameWindow : public ZWindow {};
/// The window stack.
class ZUIWindow : public ZWindow {};
/// Holds floating nodes and delayed actions, and always runs.
class ZTopWindow : public ZWindow {};

class ZRootScene : public ZFramedScene {
public:
    ZRootScene();

    /// Made and pushed on the director's stack on first use.
    static ZRootScene* current();
    /// Null instead of a new one.
    static ZRootScene* find();

    static bool isEnterBackgroud() { return s_bEnterBackgroud; }
    static void setEnterBackgroud(bool inBackground) { s_bEnterBackgroud = inBackground; }

    void presentWindow(Ref<ZWindow> window, bool fade) { show(std::move(window), fade, false); }
    /// Over the game window layer this presents: that layer is covered, never replaced.
    void replaceWindow(Ref<ZWindow> window, bool fade) { show(std::move(window), fade, true); }
    void presentDialog(Ref<ZDialog> dialog) { presentWindow(std::move(dialog), false); }
    /// Dismissing the last window while the game window layer is empty leaves this scene.
    void dissmisWindow(ZWindow* window, bool fade);
    void dissmisDialog(ZDialog* dialog) { dissmisWindow(dialog, false); }
    void dissmisAllWinodw(bool fade);

    /// Null after all windows were dismissed over an empty game window layer.
    ZWindow* getCurrentWindow() const { return m_current; }
    /// The topmost window of exactly that class, on the stack or in the game window layer.
    ZWindow* currentWindowByType(std::string_view className) const;
    template <class T>
    T* currentWindowByType() const {
        return dynamic_cast<T*>(currentWindowByType(classNameOf(typeid(T))));
    }
    /// What shows behind a dialog: see `ZDialog::getOwnner`.
    ZWindow* findOwnerOf(const ZWindow* window) const;

    ZWindow* getGameShowLayer() const { return m_gameLayer; }
    ZWindow* getUILayer() const { return m_stack; }
    ZWindow* getTopLayer() const { return m_topLayer; }
    ZLoadingLayer2* getBusyIndicator() const { return m_busyIndicator; }
    /// A switch, not a count.
    void startAIV();
    void stopAIV();

    /// These reach the current window only.
    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    void onExitTransitionDidStart() override;
    void onExit() override;

    void visit(const Affine& parentToWorld) override;

private:
    static inline bool s_bEnterBackgroud = false;

    void show(Ref<ZWindow> window, bool fade, bool replace);
    void setNextWindow(ZWindow* next, bool fade, bool removeOutgoing);
    void removeAtOnce(ZWindow* window);
    /// The windows under this one that are staying, nearest first.
    std::vector<ZWindow*> windowsBelow(const ZWindow* window) const;

    ZWindow* m_gameLayer;
    ZWindow* m_stack;
    ZWindow* m_topLayer;
    ZLoadingLayer2* m_busyIndicator;
    ZMaskWindow2* m_mask;
    Weak<ZWindow> m_current;
};

} // namespace game
