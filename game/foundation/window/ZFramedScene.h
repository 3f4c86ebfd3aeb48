/// A scene that shows the game's windows. On a screen wider than the design, pictures of side frames fill the margins.
#pragma once

#include "game/foundation/Prelude.h"
#include "platform/scene/Scene.h"

namespace game {

class ZFramedScene : public Scene {
public:
    /// Whether the screen is so wide that side frames fill its margins. Set before the first scene is made.
    static inline bool isAddSlib = false;

    /// Under everything else, so a window that dims the screen dims them too; windows leave the margins bare.
    static constexpr int kSideFrameZ = -1000;

    ZFramedScene();
};

} // namespace game
