/*
 * Draws one scene and then a curtain over it, which is darkest at half time, when the scenes swap.
 */
#include "platform/render/FadeScene.h"

namespace engine {

void FadeScene::drawTransition(Scene* outgoing, Scene& incoming, float progress) {
    if (Scene* shown = progress < 0.5F ? outgoing : &incoming) {
        shown->visit({});
    }
    // Progress 0.25 gives 0.5 and so an opacity of 128.
    const float darkness = 1 - std::abs(2 * progress - 1);
    m_curtain.setOpacity(static_cast<std::uint8_t>(std::lround(darkness * 255)));
    m_curtain.visit({});
}

} // namespace engine
