/*
 * Runs the fuzz readers over kept and sample inputs as ordinary tests. What a reader makes of its
 * input is not checked; a crash or an escaping exception is the failure.
 */
#include "fuzz/Readers.h"
#include "platform/files/FileSystem.h"
#include "tests/support/Paths.h"

#include <gtest/gtest.h>

namespace {

TEST(FuzzInputs, EveryKeptInputAndEachOfItsBeginningsIsSurvived) {
    int inputs = 0;
    for (const auto& folder : std::filesystem::directory_iterator(test::sourceDir() / "fuzz/inputs")) {
        // Each folder must bear a reader's name, or at() throws.
        const fuzz::Reader read = fuzz::readers().at(folder.path().filename());
        for (const auto& file : std::filesystem::directory_iterator(folder)) {
            const std::string bytes = engine::readFileText(file.path()).value();
            for (std::size_t length = 0; length <= bytes.size(); length += 1 + length / 16) {
                read(bytes.substr(0, length));
            }
            // The growing steps can jump over the full length: with 17 bytes, 16 is followed by
            // 18.
            read(bytes);
            ++inputs;
        }
    }
    EXPECT_GT(inputs, 0);
}

TEST(FuzzInputs, TheInputsMadeFromTheSampleAreSurvived) {
    const std::vector<std::string> seeds = fuzz::sampleSeeds("tables");
    EXPECT_FALSE(seeds.empty());
    for (const std::string& seed : seeds) {
        fuzz::readers().at("tables")(seed);
    }
}

} // namespace
