// libFuzzer's entry. The environment's TOVRA_READER names the reader; scripts/fuzz runs them all. With TOVRA_SEEDS
// naming a folder, the reader's inputs made from the sample are first written there.
#include "fuzz/Readers.h"

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

const char* readerName() {
    static const char* const name = std::getenv("TOVRA_READER");
    return name ? name : "json";
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* /*argc*/, char*** /*argv*/) {
    if (const char* folder = std::getenv("TOVRA_SEEDS")) {
        int count = 0;
        for (const std::string& seed : fuzz::sampleSeeds(readerName())) {
            const std::filesystem::path path = std::filesystem::path(folder) / ("sample-" + std::to_string(++count));
            std::ofstream(path, std::ios::binary).write(seed.data(), std::ssize(seed));
        }
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const fuzz::Reader read = fuzz::readers().at(readerName());
    read({reinterpret_cast<const char*>(data), size});
    return 0;
}
