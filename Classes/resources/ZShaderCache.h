/// The shader programs of the game and of the animation library, by key. Main thread only.
#pragma once

#include "Classes/app/ZObject.h"
#include "platform/render/ShaderProgram.h"

#include <vector>

namespace zolta {

class ZShaderCache : public ZObject {
public:
    /// The one shader type in use: position, colour and texture coordinates.
    static constexpr int kPositionTextureColor = 7;

    static ZShaderCache& getInstance();

    /// Builds the program, unless the key is taken: then the old one stays.
    void addProgram(std::string_view key, std::string_view vertexSource, std::string_view fragmentSource,
                    int shaderType = kPositionTextureColor);
    /// Null for an unknown key. A program that failed to compile is still returned.
    engine::ShaderProgram* getProgram(std::string_view key) const;
    /// The program under that key, first added with the standard vertex shader if need be.
    engine::ShaderProgram* getOrAddProgram(std::string_view key, std::string_view fragmentSource);

    void removeProgram(std::string_view key);
    void removeAllPRograms() { m_programs.clear(); }

    /// Rebuilds every program in place, the newest first.
    void reloadAllPrograms() { asyncReloadAllPrograms(0, nullptr); }
    /// The same in the shape of an invocation's action. It ignores its arguments and returns null.
    engine::Object* asyncReloadAllPrograms(int command, engine::Object* param);

private:
    /// The program itself keeps the sources that it is rebuilt from.
    struct ZProgramData {
        std::string key;
        engine::Ref<engine::ShaderProgram> program;
        int shaderType = kPositionTextureColor;
    };

    std::vector<ZProgramData> m_programs;
};

} // namespace zolta
