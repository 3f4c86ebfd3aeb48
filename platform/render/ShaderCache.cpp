/*
 * Builds the two stock programs from one shared vertex shader and two fragment shaders, and files
 * them by key beside those that callers add.
 */
#include "platform/render/ShaderCache.h"

#include "platform/core/Singleton.h"

namespace engine {

namespace {

constexpr std::string_view kPlainSource = R"(
varying lowp vec4 v_fragmentColor;
varying vec2 v_texCoord;
uniform sampler2D u_texture;

void main() {
    gl_FragColor = texture2D(u_texture, v_texCoord) * v_fragmentColor;
}
)";

constexpr std::string_view kMaskSource = R"(
varying lowp vec4 v_fragmentColor;
varying vec2 v_texCoord;
uniform sampler2D u_texture;
uniform sampler2D u_alpha;
uniform float u_gray;
uniform float u_brightness;

void main() {
    vec4 texel = texture2D(u_texture, v_texCoord);
    float luma = dot(texel.rgb, vec3(0.299, 0.587, 0.114));
    vec3 color = mix(texel.rgb, vec3(luma), u_gray) + u_brightness;
    gl_FragColor = vec4(color, texel.a * texture2D(u_alpha, v_texCoord).a) * v_fragmentColor;
}
)";

} // namespace

ShaderCache::ShaderCache()
    : m_plain(make<ShaderProgram>(ShaderProgram::kStandardVertexSource, kPlainSource)),
      m_mask(make<ShaderProgram>(ShaderProgram::kStandardVertexSource, kMaskSource)) {
    addProgram(kPlainKey, m_plain);
    addProgram(kMaskKey, m_mask);
}

ShaderProgram* ShaderCache::getProgram(std::string_view key) const {
    const auto found = m_programs.find(key);
    return found == m_programs.end() ? nullptr : found->second.get();
}

// `emplace` keeps an entry that is there, so a stock key cannot be given another program.
void ShaderCache::addProgram(std::string_view key, ShaderProgram* program) {
    m_programs.emplace(key, program);
}

} // namespace engine
