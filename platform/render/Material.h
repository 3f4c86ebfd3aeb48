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

    /// A node's tint as a vertex colour. Opacity is multiplied into it unless the blend does that itself.
    Rgba vertexColor(Color color, std::uint8_t opacity) const {
        if (opacity == 255 || blend.source == BlendFactor::SrcAlpha) {
            return {color.r, color.g, color.b, opacity};
        }
        const auto faded = [opacity](std::uint8_t channel) {
            return static_cast<std::uint8_t>((channel * opacity + 127) / 255);
        };
        return {faded(color.r), faded(color.g), faded(color.b), opacity};
    }
};

} // namespace engine
