/// Everything about a quad's look besides its vertices. Consecutive quads of equal materials are one draw call.
#pragma once

#include "platform/core/Color.h"
#include "platform/render/BlendFunc.h"

namespace engine {

class ShaderProgram;
class Texture;

/// Holds no counts. Without a program or a texture nothing is drawn.
struct Material {
    ShaderProgram* program = nullptr;
    Texture* texture = nullptr; ///< "u_texture"
    Texture* mask = nullptr;    ///< "u_mask"
    Texture* alpha = nullptr;   ///< "u_alpha"
    BlendFunc blend;
    float gray = 0;       ///< "u_gray": 0 leaves the colour, 1 takes it all out
    float brightness = 0; ///< "u_brightness": added to each colour channel

    bool operator==(const Material&) const = default;

    /// The stock way to show a texture: the mask program if it has a mask texture, else the plain one, and the blend
    /// that suits its alpha.
    static Material forTexture(Texture* texture);

    /// Rises whenever what `forTexture` gives for some texture changes, as when its mask does, so that whoever keeps
    /// a material built from it knows to build it again. Never 0, which a keeper can take for "not built yet".
    static unsigned generation() { return s_generation; }
    static void changeGeneration() { s_generation = s_generation + 1 == 0 ? 1 : s_generation + 1; }

    /// A node's tint as a vertex colour. Opacity is multiplied into it unless the blend does that itself.
    Rgba vertexColor(Color color, std::uint8_t opacity) const {
        return vertexColor({color.r, color.g, color.b, opacity});
    }
    /// The same for a colour whose alpha is the opacity.
    Rgba vertexColor(Rgba tint) const {
        return tint.a == 255 || blend.source == BlendFactor::SrcAlpha ? tint : faded(tint);
    }

private:
    /// The colour multiplied by its alpha.
    static Rgba faded(Rgba tint);

    static inline unsigned s_generation = 1;
};

} // namespace engine
