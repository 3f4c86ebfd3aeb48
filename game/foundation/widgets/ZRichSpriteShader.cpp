/*
 * One fragment source serves the feature combinations, with its parts switched by three
 * preprocessor defines. `getProgram` makes a cache key from the features and composes the source
 * only when the cache has no program under that key.
 */
#include "game/foundation/widgets/ZRichSpriteShader.h"

#include "Classes/resources/ZShaderCache.h"
#include "platform/render/ShaderCache.h"

#include <fmt/format.h>

namespace game {
namespace {

// The gray weights add up to 1, so white stays white and black stays black.
constexpr std::string_view kFragmentSource = R"(
precision lowp float;
varying vec4 v_fragmentColor;
varying mediump vec2 v_texCoord;
uniform sampler2D u_texture;
uniform sampler2D u_mask;
uniform sampler2D u_alpha;

void main() {
    vec4 color = texture2D(u_texture, v_texCoord);
#if GRAY
    color.rgb = vec3(dot(color.rgb, vec3(0.299, 0.587, 0.114)));
#endif
#if MASK
    color.a *= texture2D(u_mask, v_texCoord).a;
#endif
#if ALPHA
    color.a *= texture2D(u_alpha, v_texCoord).a;
#endif
    gl_FragColor = color * v_fragmentColor;
}
)";

} // namespace

ShaderProgram* ZRichSpriteShader::getProgram(Features features) {
    const auto [mask, gray, alpha] = features;
    if (!mask && !gray && !alpha) {
        return shaderCache().getPlainProgram();
    }
    // Mask and alpha without gray give "PositionTextureUserMaskAlpha".
    const std::string key =
        fmt::format("PositionTextureUser{}{}{}", mask ? "Mask" : "", gray ? "Gray" : "", alpha ? "Alpha" : "");
    ZShaderCache& cache = ZShaderCache::getInstance();
    if (ShaderProgram* program = cache.getProgram(key)) {
        return program;
    }
    // `{:d}` prints a bool as 0 or 1, which `#if` needs. The source begins with a line break, and
    // that ends the last define.
    return cache.getOrAddProgram(key, fmt::format("#define MASK {:d}\n#define GRAY {:d}\n#define ALPHA {:d}{}", mask,
                                                  gray, alpha, kFragmentSource));
}

} // namespace game
