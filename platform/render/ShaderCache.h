/// The engine's stock shader programs, and any that a caller adds, by key. Main thread only.
#pragma once

#include "platform/core/Singleton.h"
#include "platform/core/StringMap.h"
#include "platform/render/ShaderProgram.h"

namespace engine {

class ShaderCache {
public:
    /// The texel times the vertex colour.
    static constexpr std::string_view kPlainKey = "ShaderPositionTextureColor";
    /// The same with the alpha of "u_alpha" multiplied in. This one also applies gray and brightness.
    static constexpr std::string_view kMaskKey = "ShaderPositionTextureColorMask";

    ShaderCache();

    ShaderProgram* getPlainProgram() const { return m_plain; }
    ShaderProgram* getMaskProgram() const { return m_mask; }

    /// Null for an unknown key.
    ShaderProgram* getProgram(std::string_view key) const;
    /// Does nothing when the key is taken.
    void addProgram(std::string_view key, ShaderProgram* program);

private:
    Ref<ShaderProgram> m_plain;
    Ref<ShaderProgram> m_mask;
    StringMap<Ref<ShaderProgram>> m_programs;
};

inline ShaderCache& shaderCache() {
    return immortal<ShaderCache>();
}

} // namespace engine
