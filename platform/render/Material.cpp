/*
 * Picks the program and blend that suit a texture, and multiplies a tint by its opacity where the
 * blend does not.
 */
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

Rgba Material::faded(Rgba tint) {
    const auto fade = [opacity = tint.a](std::uint8_t channel) {
        // The 127 rounds to the nearest: channel 10 at opacity 100 gives 1127 / 255 = 4, where
        // plain division would give 3.
        return static_cast<std::uint8_t>((channel * opacity + 127) / 255);
    };
    return {fade(tint.r), fade(tint.g), fade(tint.b), tint.a};
}

} // namespace engine
