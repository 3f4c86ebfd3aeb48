#include "Classes/resources/ZShaderCache.h"

#include "platform/core/Log.h"
#include "platform/core/Singleton.h"

#include <algorithm>

namespace zolta {

using engine::ShaderProgram;

ZShaderCache& ZShaderCache::getInstance() {
    return engine::immortal<ZShaderCache>();
}

void ZShaderCache::addProgram(std::string_view key, std::string_view vertexSource, std::string_view fragmentSource,
                              int shaderType) {
    if (!getProgram(key)) {
        m_programs.push_back({std::string(key), engine::make<ShaderProgram>(vertexSource, fragmentSource), shaderType});
    }
}

ShaderProgram* ZShaderCache::getProgram(std::string_view key) const {
    const auto found = std::ranges::find(m_programs, key, &ZProgramData::key);
    return found == m_programs.end() ? nullptr : found->program.get();
}

ShaderProgram* ZShaderCache::getOrAddProgram(std::string_view key, std::string_view fragmentSource) {
    addProgram(key, ShaderProgram::kStandardVertexSource, fragmentSource);
    return getProgram(key);
}

void ZShaderCache::removeProgram(std::string_view key) {
    std::erase_if(m_programs, [key](const ZProgramData& data) { return data.key == key; });
}

engine::Object* ZShaderCache::asyncReloadAllPrograms(int /*command*/, engine::Object* /*param*/) {
    engine::log("ZShaderCache::asyncReloadAllPrograms");
    std::for_each(m_programs.rbegin(), m_programs.rend(), [](const ZProgramData& data) { data.program->reload(); });
    engine::log("ZProgramCache::reloadAllPrograms");
    return nullptr;
}

} // namespace zolta
