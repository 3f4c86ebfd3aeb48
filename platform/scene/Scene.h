/// The root of a node tree that the director shows, and the base of animated changes between two such trees.
#pragma once

#include "platform/scene/Node.h"

namespace engine {

class Scene : public Node {
public:
    Scene();
};

/// Pushed or swapped in instead of its incoming scene. That scene is entered when the transition starts and hears
/// `onEnterTransitionDidFinish` when it ends; touches are off in between.
class TransitionScene : public Scene {
public:
    TransitionScene(float duration, Ref<Scene> incoming) : m_duration(duration), m_incoming(std::move(incoming)) {}

    float getDuration() const { return m_duration; }
    Scene* getIncoming() const { return m_incoming; }

    /// Draws one frame of the change. `progress` goes from 0 to 1; `outgoing` is null for the very first scene.
    virtual void drawTransition(Scene* outgoing, Scene& incoming, float progress) = 0;

private:
    float m_duration;
    Ref<Scene> m_incoming;
};

} // namespace engine
