/// A vertex and a fragment shader, linked. The object outlives a lost context: it is rebuilt in place.
#pragma once

#include "platform/core/Ref.h"
#include "platform/render/GlObject.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// Attributes "a_position", "a_color" and "a_texCoord" are bound to these indices.
enum class VertexAttribute : unsigned { Position = 0, Color = 1, TexCoord = 2 };

/// Samplers "u_texture", "u_mask" and "u_alpha" read these units.
enum class TextureUnit { Texture = 0, Mask = 1, Alpha = 2 };

/// The values of the uniforms "u_projection", "u_gray" and "u_brightness". A program may use any of them.
struct BuiltInUniforms {
    /// World to clip space: scale x, scale y, offset x, offset y.
    std::array<float, 4> projection{};
    float gray = 0;
    float brightness = 0;

    bool operator==(const BuiltInUniforms&) const = default;
};

class ShaderProgram : public Object, private GlObject {
public:
    /// The vertex shader of all stock programs. It hands on `v_fragmentColor` (vec4) and `v_texCoord` (vec2).
    static const std::string_view kStandardVertexSource;

    /// Compiles at once if there is a context. Errors are logged, and leave a program that draws nothing.
    /// Floats of a fragment shader have medium precision unless it says otherwise.
    ShaderProgram(std::string_view vertexSource, std::string_view fragmentSource);
    ~ShaderProgram() override;

    /// Drops the GL program, if the current context has one, and builds it again.
    void reload();

    bool isLinked();
    /// -1 when the program has no such uniform. It may change with every rebuild.
    int getUniformLocation(const std::string& name);

    /// Makes the program current with those values; false if it cannot draw.
    bool use(const BuiltInUniforms& values);

private:
    void build() override;
    void deleteProgram();

    std::string m_vertexSource;
    std::string m_fragmentSource;
    unsigned m_name = 0;
    int m_projectionLocation = -1;
    int m_grayLocation = -1;
    int m_brightnessLocation = -1;
    std::optional<BuiltInUniforms> m_values;
};

} // namespace engine
