/*
 * Compiles and links a pair of shaders on demand, and uploads their built-in uniforms only when
 * the values change. The sources are kept, so that `build` can make the GL program again once it
 * is marked unbuilt. A failed build leaves the name 0, which `isLinked` reports as false.
 */
#include "platform/render/ShaderProgram.h"

#include "platform/core/Log.h"
#include "platform/render/GlState.h"
#include "platform/render/Renderer.h"

#include <GLES2/gl2.h>

namespace engine {

namespace {

constexpr std::array kAttributes{std::pair{"a_position", VertexAttribute::Position},
                                 std::pair{"a_texCoord", VertexAttribute::TexCoord},
                                 std::pair{"a_color", VertexAttribute::Color}};

constexpr std::array kSamplers{std::pair{"u_texture", TextureUnit::Texture}, std::pair{"u_mask", TextureUnit::Mask},
                               std::pair{"u_alpha", TextureUnit::Alpha}};

// Shaders and programs have log readers of one signature. GL cuts a longer log to 1023 characters
// and a terminator.
std::string infoLog(GLuint name, decltype(&glGetShaderInfoLog) read) {
    std::array<char, 1024> text{};
    read(name, text.size(), nullptr, text.data());
    return text.data();
}

bool attachShader(GLuint program, GLenum kind, const std::string& source) {
    const bool isFragment = kind == GL_FRAGMENT_SHADER;
    // GLSL ES gives floats in a fragment shader no default precision, so one goes in front; a
    // later statement in the source overrides it.
    const std::array pieces{isFragment ? "precision mediump float;\n" : "", source.c_str()};
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, pieces.size(), pieces.data(), nullptr);
    glCompileShader(shader);
    GLint compiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (compiled) {
        glAttachShader(program, shader);
    } else {
        logError("A {} shader does not compile: {}", isFragment ? "fragment" : "vertex",
                 infoLog(shader, glGetShaderInfoLog));
    }
    glDeleteShader(shader); // an attached one lives as long as its program
    return compiled;
}

bool link(GLuint program) {
    // Bindings take effect only at the next link, so they come before it.
    for (const auto& [name, index] : kAttributes) {
        glBindAttribLocation(program, static_cast<GLuint>(index), name);
    }
    glLinkProgram(program);
    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (!linked) {
        logError("A shader program does not link: {}", infoLog(program, glGetProgramInfoLog));
    }
    return linked;
}

} // namespace

// For a world 800 wide, a scale of 0.0025 and an offset of -1 take x = 400 to 0, the middle of
// clip space.
constexpr std::string_view ShaderProgram::kStandardVertexSource = R"(
attribute vec2 a_position;
attribute vec4 a_color;
attribute vec2 a_texCoord;
uniform vec4 u_projection;
varying lowp vec4 v_fragmentColor;
varying mediump vec2 v_texCoord;

void main() {
    v_fragmentColor = a_color;
    v_texCoord = a_texCoord;
    gl_Position = vec4(a_position * u_projection.xy + u_projection.zw, 0.0, 1.0);
}
)";

ShaderProgram::ShaderProgram(std::string_view vertexSource, std::string_view fragmentSource)
    : m_vertexSource(vertexSource), m_fragmentSource(fragmentSource) {
    ensureBuilt();
}

ShaderProgram::~ShaderProgram() {
    deleteProgram();
}

void ShaderProgram::reload() {
    deleteProgram();
    ensureBuilt();
}

bool ShaderProgram::isLinked() {
    // `deleteProgram` leaves the old name in place, so it is read only once `ensureBuilt` has
    // succeeded.
    return ensureBuilt() && m_name != 0;
}

int ShaderProgram::getUniformLocation(const std::string& name) {
    return isLinked() ? glGetUniformLocation(m_name, name.c_str()) : -1;
}

bool ShaderProgram::use(const BuiltInUniforms& values) {
    if (!isLinked()) {
        return false;
    }
    gl::useProgram(m_name);
    // Uniforms stay with their program while another is current, so equal values need no upload.
    // After a build `m_values` is empty, which differs from any values.
    if (m_values != values) {
        m_values = values;
        glUniform4fv(m_projectionLocation, 1, values.projection.data());
        glUniform1f(m_grayLocation, values.gray);
        glUniform1f(m_brightnessLocation, values.brightness);
    }
    return true;
}

void ShaderProgram::build() {
    m_values.reset();
    m_name = glCreateProgram();
    if (!attachShader(m_name, GL_VERTEX_SHADER, m_vertexSource) ||
        !attachShader(m_name, GL_FRAGMENT_SHADER, m_fragmentSource) || !link(m_name)) {
        gl::deleteProgram(std::exchange(m_name, 0));
        return;
    }
    m_projectionLocation = glGetUniformLocation(m_name, "u_projection");
    m_grayLocation = glGetUniformLocation(m_name, "u_gray");
    m_brightnessLocation = glGetUniformLocation(m_name, "u_brightness");
    // `glUniform1i` writes to the current program. The units are fixed, so once a build is enough:
    // "u_alpha" gets 2.
    gl::useProgram(m_name);
    for (const auto& [name, unit] : kSamplers) {
        glUniform1i(glGetUniformLocation(m_name, name), static_cast<GLint>(unit));
    }
}

void ShaderProgram::deleteProgram() {
    // Quads queued with this program still need it, so they are drawn before it goes.
    renderer().flushIfUsing(this);
    if (isBuilt() && m_name != 0) {
        gl::deleteProgram(m_name);
    }
    markUnbuilt();
}

} // namespace engine
