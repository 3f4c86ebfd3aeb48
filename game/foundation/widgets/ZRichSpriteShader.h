/// The eight programs of `ZRichSprite`: one for each combination of mask, gray and alpha texture.
#pragma once

#include "game/foundation/Prelude.h"

namespace engine {
class ShaderProgram;
}

namespace game {

class ZRichSpriteShader {
public:
    struct Features {
        bool mask = false;
        bool gray = false;
        bool alpha = false;
    };

    /// Compiled on first use and kept in `ZShaderCache`. Without any feature it is the engine's plain program.
    static ShaderProgram* getProgram(Features features);
};

} // namespace game
