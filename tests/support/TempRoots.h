/// A package folder and a writable folder of a test's own, which FileUtils uses while this lives.
#pragma once

#include "Classes/resources/ZSourceCache.h"
#include "platform/files/FileUtils.h"
#include "platform/render/SpriteFrameCache.h"
#include "tests/support/Paths.h"
#include "tools/pack/layout/LayoutCompiler.h"

#include <gtest/gtest.h>

namespace test {

/// Sheets and frames are known by name, so what an earlier test's files gave would stand in for the next one's. Not
/// for a test that runs the game, which has sheets of its own loaded.
inline void forgetSheetsAndFrames() {
    zolta::ZSourceCache::getInstance()->clear();
    engine::spriteFrameCache().clear();
}

class TempRoots {
public:
    TempRoots() {
        engine::FileUtils::setRoots((m_folder.path() / "package").string(), (m_folder.path() / "data").string());
    }

    /// Puts a file into the package and gives its full path.
    std::string add(std::string_view name, std::string_view content = {}) const {
        std::string path = engine::FileUtils::getPackagePath().append(name);
        EXPECT_TRUE(engine::writeFileAtomically(path, content)) << path;
        return path;
    }

    /// Compiles a layout's XML into the package and gives its full path. With the framework's resolver installed it
    /// can also be read as "<name>.ccbi".
    std::string addLayout(std::string_view name, std::string_view xml) const {
        return add(pack::getLayoutPath(name), pack::compileLayout(xml, name));
    }

private:
    TempDir m_folder;
};

} // namespace test
