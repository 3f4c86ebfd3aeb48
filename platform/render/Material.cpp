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

} // namespace engine
