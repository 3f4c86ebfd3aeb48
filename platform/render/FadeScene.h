/// A change of scene through black: the old one fades out in the first half, the new one in during the second.
#pragma once

#include "platform/render/ColorLayer.h"
#include "platform/scene/Scene.h"

namespace engine {

class FadeScene : public TransitionScene {
public:
    using TransitionScene::TransitionScene;

    void drawTransition(Scene* outgoing, Scene& incoming, float progress) override;

private:
    ColorLayer m_curtain;
};

} // namespace engine
