// libFuzzer's entry. The environment's TOVRA_READER names the reader; scripts/fuzz runs them all.
#include "fuzz/Readers.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const char* const name = std::getenv("TOVRA_READER");
    static const fuzz::Reader read = fuzz::readers().at(name ? name : "json");
    read({reinterpret_cast<const char*>(data), size});
    return 0;
}
