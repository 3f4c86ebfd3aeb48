/// Runs the frames and keeps the stack of scenes. Main thread only.
#pragma once

#include "platform/core/Clock.h"
#include "platform/scene/FrameTarget.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Viewport.h"

#include <optional>

namespace engine {

class Director {
public:
    /// Null before the first surface.
    Viewport* getViewport() const { return m_viewport; }
    void setViewport(Viewport* viewport) { m_viewport = viewport; }
    /// In points.
    Size getWindowSize() const { return m_viewport ? m_viewport->getDesignSize() : Size{}; }

    /// Without a target the scenes are still visited.
    void setFrameTarget(FrameTarget* target) { m_target = target; }

    /// Pixels of the content's pictures per point.
    float getContentScale() const { return m_contentScale; }
    void setContentScale(float scale) { m_contentScale = scale; }

    /// The seconds that the host should leave between two frames.
    double getFrameInterval() const { return m_frameInterval; }
    void setFrameInterval(double seconds) { m_frameInterval = seconds; }

    bool isShowingStatistics() const { return m_showStatistics; }
    void setShowingStatistics(bool show) { m_showStatistics = show; }

    /// Visited once a frame, after the frame is drawn.
    void setNotificationNode(Ref<Node> node) { m_notificationNode = std::move(node); }

    // A change of the stack takes effect before the next drawing. Either scene may be a `TransitionScene`.
    void pushScene(Ref<Scene> scene);
    void replaceScene(Ref<Scene> scene);
    /// Takes that scene off the stack, or by default the top one. Popping the last one ends the game.
    void popScene(const Scene* scene = nullptr);
    Scene* getRunningScene() const { return m_running; }
    bool isChangingScene() const { return m_transition || m_running.get() != topScene(); }

    /// Asks the host to stop; the next frame leaves the scenes.
    void end() { m_ended = true; }
    bool hasEnded() const { return m_ended; }

    /// While paused, frames are drawn but no action or timer moves.
    bool isPaused() const { return m_paused; }
    void pause() { m_paused = true; }
    void resume();
    /// The time since the last frame will not count, as after a stay in the background.
    void skipElapsedTime() { m_lastFrame.reset(); }

    /// One frame: actions, timers, scene changes, drawing, the notification node, and draining the pool.
    void runFrame();
    /// The same with a given step instead of the clock's.
    void runFrame(float dt);
    /// Draws the scenes as they stand without moving time, also from inside a frame.
    void drawNow();

    /// Empties the path cache and runs what other caches registered with `onPurge`.
    void purgeCaches();
    void onPurge(std::function<void()> purge) { m_purges.push_back(std::move(purge)); }

private:
    struct Transition {
        Ref<TransitionScene> effect;
        Ref<Scene> outgoing;
        float elapsed = 0;
    };

    Scene* topScene() const { return m_stack.empty() ? nullptr : m_stack.back().get(); }
    void changeScene();
    void finishTransition();
    void leave(Scene* scene);

    Viewport* m_viewport = nullptr;
    FrameTarget* m_target = nullptr;
    float m_contentScale = 1;
    double m_frameInterval = 1.0 / 60;
    bool m_showStatistics = false;
    bool m_paused = false;
    bool m_ended = false;
    bool m_drawing = false;
    std::optional<Clock::Duration> m_lastFrame;
    Ref<Node> m_notificationNode;
    std::vector<Ref<Scene>> m_stack;
    Ref<Scene> m_running;
    Ref<TransitionScene> m_nextEffect;
    std::optional<Transition> m_transition;
    std::vector<std::function<void()>> m_purges;
};

Director& director();

} // namespace engine
