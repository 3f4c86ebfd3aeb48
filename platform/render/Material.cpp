#include "platform/render/Material.h"

#include "platform/render/ShaderCache.h"
#include "platform/render/Texture.h"

namespace engine {

Material Material::forTexture(Texture* texture) {
    const ShaderCache& shaders = shaderCache();
    Material material;
    material.texture = texture;
    material.alpha = texture ? texture->getMaskTexture() : nullptr;
    material.program = material.alpha ? shaders.getMaskProgram() : shaders.getPlainProgram();
    material.blend = texture && texture->isPremultiplied() ? kBlendPremultiplied : kBlendStraight;
    return material;
}

Rgba Material::vertexColor(Color color, std::uint8_t opacity) const {
    if (opacity == 255 || blend.source == BlendFactor::SrcAlpha) {
        return {color.r, color.g, color.b, opacity};
    }
    const auto faded = [opacity](std::uint8_t channel) {
        return static_cast<std::uint8_t>((channel * opacity + 127) / 255);
    };
    return {faded(color.r), faded(color.g), faded(color.b), opacity};
}

} // namespace engine
