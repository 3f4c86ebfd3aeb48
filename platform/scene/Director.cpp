/*
 * Drives a frame: time moves first, then the scene change is carried out, then the scenes are
 * drawn. Pushing and popping touch just the stack; drawing compares its top with the running scene
 * and calls the enter and exit hooks. A transition keeps both scenes alive until its time is up or
 * another change cuts it short.
 */
#include "platform/scene/Director.h"

#include "platform/actions/ActionManager.h"
#include "platform/core/AutoreleasePool.h"
#include "platform/core/Log.h"
#include "platform/core/Singleton.h"
#include "platform/files/FileUtils.h"
#include "platform/input/TouchDispatcher.h"
#include "platform/scene/Scheduler.h"

#include <algorithm>

namespace engine {

Director& director() {
    return immortal<Director>();
}

void Director::pushScene(Ref<Scene> scene) {
    // The transition itself does not go on the stack, just the scene it brings in. A plain scene
    // clears an effect still waiting.
    m_nextEffect = dynamic_cast<TransitionScene*>(scene.get());
    if (m_nextEffect) {
        scene = m_nextEffect->getIncoming();
    }
    if (ENGINE_CHECK(scene, "There is no scene to show")) {
        m_stack.push_back(std::move(scene));
    }
}

void Director::replaceScene(Ref<Scene> scene) {
    // Popped directly, as popping the last scene through popScene would end the game.
    if (!m_stack.empty()) {
        m_stack.pop_back();
    }
    pushScene(std::move(scene));
}

void Director::popScene(const Scene* scene) {
    if (!scene || scene == topScene()) {
        m_nextEffect = nullptr;
        scene = topScene();
    }
    // A scene that was pushed twice loses both places.
    std::erase_if(m_stack, [scene](const Ref<Scene>& other) { return other.get() == scene; });
    if (m_stack.empty()) {
        end();
    }
}

void Director::resume() {
    m_paused = false;
    skipElapsedTime();
}

void Director::runFrame() {
    const Clock::Duration now = Clock::steady();
    // On the first frame, or after a skip, there is no last time and the step is 0.
    const Clock::Duration elapsed = now - std::exchange(m_lastFrame, now).value_or(now);
    runFrame(std::max(std::chrono::duration<float>(elapsed).count(), 0.0F));
}

void Director::runFrame(float dt) {
    if (m_ended) {
        // With the stack empty, the drawing below makes the running scene exit.
        m_stack.clear();
    } else if (!m_paused) {
        actions().tick(dt);
        scheduler().tick(dt);
        if (m_transition && (m_transition->elapsed += dt) >= m_transition->effect->getDuration()) {
            finishTransition();
        }
    }
    drawNow();
    if (m_notificationNode && !m_ended) {
        // The extra reference keeps the node alive if its visit replaces it.
        Ref(m_notificationNode)->visit({});
    }
    AutoreleasePool::current().drain();
}

void Director::drawNow() {
    // A call from within a drawing returns here, so scenes are not visited recursively.
    if (std::exchange(m_drawing, true)) {
        return;
    }
    changeScene();
    FrameTarget* target = m_viewport ? m_target : nullptr;
    if (target) {
        target->beginFrame(*m_viewport);
    }
    if (m_transition) {
        const auto& [effect, outgoing, elapsed] = *m_transition;
        // The comparison also covers a duration of 0, which would otherwise divide 0 by 0.
        effect->drawTransition(outgoing, *m_running,
                               elapsed < effect->getDuration() ? elapsed / effect->getDuration() : 1);
    } else if (m_running) {
        m_running->visit({});
    }
    if (target) {
        target->endFrame();
    }
    m_drawing = false;
}

void Director::changeScene() {
    if (m_running.get() != topScene() && m_transition) {
        finishTransition();
    }
    // The top is read again because the hooks run by finishing a transition may have changed the
    // stack.
    if (m_running.get() == topScene()) {
        return;
    }
    const Ref<Scene> incoming = topScene();
    const Ref<Scene> outgoing = std::exchange(m_running, incoming);
    const Ref<TransitionScene> effect = std::move(m_nextEffect);
    if (outgoing) {
        outgoing->onExitTransitionDidStart();
    }
    if (effect && incoming) {
        m_transition = Transition{effect, outgoing};
        // Touches stay off until the transition finishes, and the outgoing scene exits only then.
        touches().setEnabled(false);
        incoming->onEnter();
        return;
    }
    leave(outgoing);
    if (incoming) {
        incoming->onEnter();
        incoming->onEnterTransitionDidFinish();
    }
}

void Director::finishTransition() {
    // The transition is emptied before the hooks run, so they do not see it as still going on.
    Ref<Scene> outgoing = std::exchange(m_transition, std::nullopt)->outgoing;
    touches().setEnabled(true);
    leave(outgoing);
    // Released before the callback, so a scene held nowhere else is gone by then.
    outgoing = nullptr;
    Ref(m_running)->onEnterTransitionDidFinish();
}

void Director::leave(Scene* scene) {
    if (!scene) {
        return;
    }
    scene->onExit();
    // A covered scene is still on the stack: pushing B over A makes A exit without cleaning up,
    // and popping B lets A enter again.
    if (std::ranges::find(m_stack, scene, &Ref<Scene>::get) == m_stack.end()) {
        scene->cleanUp();
    }
}

void Director::purgeCaches() {
    FileUtils::getInstance().purgeCachedEntries();
    // Runs over a copy, since a purge that registers another would invalidate the iteration.
    for (const auto& purge : std::vector(m_purges)) {
        purge();
    }
}

} // namespace engine
