/// The sample's tables and texts in a package of the test's own, where single files can be replaced.
#pragma once

#include "Classes/data/Json.h"
#include "game/foundation/config/LoadConfig.h"
#include "game/foundation/config/Scrambler.h"
#include "platform/core/DataView.h"
#include "tests/support/TempRoots.h"

#include <filesystem>

namespace test {

class SampleTables : public TempRoots {
public:
    /// Loads every table.
    SampleTables() {
        const std::filesystem::path package = engine::FileUtils::getPackagePath();
        std::filesystem::create_directories(package);
        for (const char* folder : {"config", "lang"}) {
            std::filesystem::copy(contentDir() / folder, package / folder, std::filesystem::copy_options::recursive);
        }
        game::loadConfig();
    }

    /// Replaces "config/<name>.txt" with these tokens, scrambled. It does not load them.
    void writeTable(const std::string& name, std::string tokens) const {
        game::scramble(tokens);
        add("config/" + name + ".txt", tokens);
    }
};

/// Any JSON value as the game receives it; it lives as long as the thread's pool.
inline engine::DataView json(const std::string& text) {
    const engine::DataView wrapped = zolta::arrayFromJSON("[" + text + "]");
    EXPECT_TRUE(wrapped) << text;
    return wrapped.at(0);
}

} // namespace test
