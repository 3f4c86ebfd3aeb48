/// The loading screen: it runs a queue of steps behind a progress bar, in a scene of its own over the game's.
#pragma once

#include "game/foundation/window/ZWindow.h"

namespace engine {
class Label;
class ProgressTimer;
} // namespace engine

namespace game {

/// One step of a loading. The ready-made ones are in LoadingActions.h.
class LoadingAction : public Object {
public:
    /// Comes once the loading screen has arrived.
    virtual void begin() { setNeedSynCall(true); }
    /// Comes at every check from then on, if asked for, until the step is done.
    virtual void synAction() = 0;
    /// Comes instead of the rest when the loading is called off, so that the step undoes what it has begun.
    virtual void cancel() {}

    bool isNeedSynCall() const { return m_needSynCall; }
    void setNeedSynCall(bool need) { m_needSynCall = need; }
    bool isDone() const { return m_done; }
    void setDone(bool done) { m_done = done; }

private:
    bool m_needSynCall = false;
    bool m_done = false;
};

/// It can be used again once it has left the screen.
class ZLoadingWindow : public ZWindow {
public:
    ZLoadingWindow();

    /// The one that the battles share; any other user builds its own.
    static ZLoadingWindow* getInstance();

    void pushAction(Ref<LoadingAction> action) { m_queue.push_back(std::move(action)); }
    /// Fades in, unless it is showing, and runs the queue. Without steps it stays until it gets some or `end` is
    /// called.
    void start();
    /// Leaves without waiting for the steps. Does nothing unless the window was started.
    void end();
    /// Ends the shared window if it has no steps and only waits for a reply, which a session that is over never gets.
    static void stopWaiting();
    /// Calls off every loading that is under way, shared or not, with the steps that it has not done: they belong to
    /// a session that is over.
    static void cancelAll();

    bool isEnterForeground() const { return m_inForeground; }

    void onEnterTransitionDidFinish() override;
    void onExit() override;

private:
    void cancel();
    void beginSteps();
    void scheduleCheck();
    void check();

    Label* m_pLoadingTip = nullptr;
    ProgressTimer* m_pLoadingLine = nullptr;
    std::vector<Ref<LoadingAction>> m_queue;
    int m_total = 1;
    int m_done = 0;
    bool m_inForeground = false;
    bool m_ended = false;
    bool m_leaving = false;
};

} // namespace game
