/// Leaves a pushed scene with a fade: the fade goes to an empty scene, which pops itself once it has arrived.
#pragma once

#include "game/foundation/Prelude.h"
#include "platform/scene/Layer.h"
#include "platform/scene/Scene.h"

namespace game {

class PopLayer : public Layer {
public:
    /// What to replace the running scene with.
    static Ref<Scene> scene(float duration);

    void onEnterTransitionDidFinish() override;
};

} // namespace game
