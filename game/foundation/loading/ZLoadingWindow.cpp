/*
 * Shows a loading screen as a scene of its own and works through a queue of steps. `start` pushes
 * the scene and schedules `check`, the steps begin once the fade-in is over, and `check` then runs
 * them in small portions, moves the bar and finally fades out. Started with an empty queue, the
 * window just waits until `end` is called. `onExit` resets the state, so the same window can be
 * started again.
 */
#include "game/foundation/loading/ZLoadingWindow.h"

#include "game/foundation/config/PlayerTables.h"
#include "game/foundation/window/PopLayer.h"
#include "game/foundation/window/ZFramedScene.h"
#include "platform/core/Numbers.h"
#include "platform/core/Singleton.h"
#include "platform/render/FadeScene.h"
#include "platform/render/ProgressTimer.h"
#include "platform/scene/Director.h"
#include "platform/text/Label.h"

namespace game {
namespace {

const Registered<ZLoadingWindow> kRegistered;

constexpr float kFadeSeconds = 0.5F;
constexpr float kCheckSeconds = 0.03F;
/// Spreads the work over frames, so that the bar moves.
constexpr int kStepsPerCheck = 3;

/// Built on first use.
struct SharedWindow {
    Ref<ZLoadingWindow> m_gZLoadingWindow;
};

/// Every window that has been started, the shared one and those that screens build for themselves.
struct StartedWindows {
    std::vector<Weak<ZLoadingWindow>> windows;
};

} // namespace

ZLoadingWindow::ZLoadingWindow() {
    bind("m_pLoadingTip", m_pLoadingTip);
    bind("m_pLoadingLine", m_pLoadingLine);
    load("Loading2.ccbi");
}

ZLoadingWindow* ZLoadingWindow::getInstance() {
    Ref<ZLoadingWindow>& window = immortal<SharedWindow>().m_gZLoadingWindow;
    if (!window) {
        window = build<ZLoadingWindow>();
    }
    return window;
}

// Does not build the shared window if there is none. One with steps in its queue is left alone, as
// it ends by itself when they are done.
void ZLoadingWindow::stopWaiting() {
    if (ZLoadingWindow* window = immortal<SharedWindow>().m_gZLoadingWindow; window && window->m_queue.empty()) {
        window->end();
    }
}

void ZLoadingWindow::cancelAll() {
    // The list is emptied before the loop, so a window that is started during a cancel goes into
    // the new list and does not disturb this one.
    for (const auto& window : std::exchange(immortal<StartedWindows>().windows, {})) {
        if (const Ref<ZLoadingWindow> held = window.get()) {
            held->cancel();
        }
    }
}

void ZLoadingWindow::cancel() {
    for (const auto& step : std::exchange(m_queue, {})) {
        if (!step->isDone()) {
            step->cancel();
        }
    }
    end();
}

void ZLoadingWindow::start() {
    // A window that is fading out is taken off its scene below, which may hold its last count.
    const Ref<ZLoadingWindow> self = this;
    auto& started = immortal<StartedWindows>().windows;
    // Expired entries are dropped first, and a window is entered only once however often it is
    // started.
    std::erase_if(started, [](const auto& window) { return !window; });
    if (std::ranges::find(started, self.get(), [](const auto& window) { return window.get(); }) == started.end()) {
        started.emplace_back(this);
    }
    // Leaving the scene runs `onExit`, which clears the queue and the flags. The steps are
    // therefore set aside and put back, and with no parent left the code below pushes a new scene.
    if (m_leaving) {
        // It is fading out; the new loading gets a new scene.
        auto steps = std::move(m_queue);
        removeFromParent();
        m_queue = std::move(steps);
    }
    if (!m_queue.empty()) {
        scheduleCheck();
        m_total = static_cast<int>(m_queue.size());
        m_ended = false;
        // The transition that would begin the steps is already over, so they are begun here.
        if (m_inForeground) {
            beginSteps();
        }
    }
    if (getParent()) {
        return;
    }
    m_pLoadingLine->setPercentage(0);
    m_pLoadingTip->setString(ZTips::roll());
    const auto scene = make<ZFramedScene>();
    scene->addChild(self);
    director().pushScene(make<FadeScene>(kFadeSeconds, scene));
}

void ZLoadingWindow::end() {
    // Ignored for a window that is not on a scene or is already leaving. Otherwise the next check
    // in the foreground closes it, whether or not all steps are done.
    if (getParent() && !m_leaving) {
        m_ended = true;
        scheduleCheck();
    }
}

void ZLoadingWindow::scheduleCheck() {
    schedule("check", kCheckSeconds, [this] { check(); });
}

void ZLoadingWindow::beginSteps() {
    // Goes over a copy, so a step that changes the queue cannot break the loop.
    for (const auto& step : std::vector(m_queue)) {
        step->begin();
    }
}

void ZLoadingWindow::check() {
    if (!m_ended) {
        // Counted before any step runs, so work done in this check shows in the next. Eight
        // synchronous steps that finish at once run as 3, 3 and 2; the fourth check finds all 8
        // done, and the fifth leaves.
        m_done = static_cast<int>(std::ranges::count_if(m_queue, [](const auto& step) { return step->isDone(); }));
        m_ended = m_done == m_total;
        m_pLoadingLine->setPercentage(percentOf(m_done, m_total));
        int budget = kStepsPerCheck;
        for (const auto& step : std::vector(m_queue)) {
            // The budget is spent only on steps that want a call, so those waiting for a callback
            // cost nothing. A step that is called but not yet done is called again in the next
            // check.
            if (!step->isDone() && step->isNeedSynCall() && budget-- > 0) {
                step->synAction();
            }
        }
    } else if (m_inForeground) {
        unscheduleAll();
        m_queue.clear();
        m_leaving = true;
        director().replaceScene(PopLayer::scene(kFadeSeconds));
    }
}

void ZLoadingWindow::onEnterTransitionDidFinish() {
    ZWindow::onEnterTransitionDidFinish();
    m_inForeground = true;
    beginSteps();
}

void ZLoadingWindow::onExit() {
    ZWindow::onExit();
    // A total of 1 with none done means 0 percent and not finished; with 0 of 0, an empty queue
    // would look complete.
    m_total = 1;
    m_done = 0;
    m_inForeground = false;
    m_ended = false;
    m_leaving = false;
    m_queue.clear();
}

} // namespace game
