/// A source folder and a content folder of a test's own.
#pragma once

#include "tests/support/Paths.h"
#include "tests/support/TempRoots.h"
#include "tools/pack/frame/Packer.h"

#include <gmock/gmock.h>

namespace test {

// The folders last as long as the test, so a second packStep finds the output of the first and can
// be checked for what it repeats.
class PackFixture : public testing::Test {
protected:
    // Sheets and frames are cached beyond a single test, and those of an earlier one could
    // otherwise answer for files packed here.
    PackFixture() { forgetSheetsAndFrames(); }

    pack::Path source(const std::string& name) const { return m_folder.path() / "sample" / name; }
    pack::Path content(const std::string& name) const { return m_folder.path() / "content" / name; }

    void put(const std::string& name, std::string_view text) const { pack::writeFile(source(name), text); }

    /// Runs the one registered step of that name.
    pack::PackReport packStep(std::string_view name, const std::string& programStamp = {}) const {
        std::vector<pack::Step> steps = pack::getRegisteredSteps();
        // A name that no step has leaves the list empty, and nothing is run.
        std::erase_if(steps, [name](const pack::Step& step) { return step.name != name; });
        return packSteps(steps, programStamp);
    }

    pack::PackReport packSteps(const std::vector<pack::Step>& steps, const std::string& programStamp = {}) const {
        return pack::packContent(steps, {source(""), content(""), m_threads, programStamp});
    }

    // Set this before packing to run jobs side by side.
    unsigned m_threads = 1;

private:
    TempDir m_folder;
};

} // namespace test
