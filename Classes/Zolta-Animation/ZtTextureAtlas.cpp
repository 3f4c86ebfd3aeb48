/*
 * Pairs each texture with a shader program and puts that program into the material used for
 * drawing. The choice is made anew whenever a texture is set, so a program of the caller's own
 * must be set after the texture.
 */
#include "Classes/Zolta-Animation/ZtTextureAtlas.h"

#include "Classes/resources/ZShaderCache.h"
#include "platform/render/ShaderCache.h"

namespace zolta_animation {
namespace {

constexpr std::string_view kAlphaProgramKey = "PositionTextureUserAlphaAtlas";

// Colour comes from one texture and alpha from the other, at the same coordinates; the vertex
// colour then scales both.
constexpr std::string_view kAlphaSource = R"(
varying lowp vec4 v_fragmentColor;
varying vec2 v_texCoord;
uniform sampler2D u_texture;
uniform sampler2D u_alpha;

void main() {
    gl_FragColor = v_fragmentColor * vec4(texture2D(u_texture, v_texCoord).rgb, texture2D(u_alpha, v_texCoord).a);
}
)";

} // namespace

void ZtTextureAtlas::setTexture(engine::Texture* texture) {
    TextureAtlas::setTexture(texture);
    // Without a texture there is nothing to choose by, and the previous program stays.
    if (texture) {
        setShaderProgram(texture->getMaskTexture()
                             ? zolta::ZShaderCache::getInstance().getOrAddProgram(kAlphaProgramKey, kAlphaSource)
                             : engine::shaderCache().getPlainProgram());
    }
}

void ZtTextureAtlas::setShaderProgram(engine::ShaderProgram* program) {
    m_program = program;
}

engine::Material ZtTextureAtlas::getMaterial() const {
    engine::Material material = TextureAtlas::getMaterial();
    material.program = m_program;
    return material;
}

} // namespace zolta_animation
