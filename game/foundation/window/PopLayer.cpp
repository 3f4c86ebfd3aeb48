/*
 * `scene()` wraps an empty scene with one `PopLayer` in a fade; the end of that fade calls the
 * layer, which pops its scene.
 */
#include "game/foundation/window/PopLayer.h"

#include "platform/render/FadeScene.h"
#include "platform/scene/Director.h"

namespace game {

Ref<Scene> PopLayer::scene(float duration) {
    const auto empty = make<Scene>();
    empty->addChild(make<PopLayer>());
    return make<FadeScene>(duration, empty);
}

void PopLayer::onEnterTransitionDidFinish() {
    Layer::onEnterTransitionDidFinish();
    director().popScene(findAncestor<Scene>());
}

} // namespace game
