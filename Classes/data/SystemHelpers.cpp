/*
 * Thin wrappers over POSIX file calls, a text test and the engine's random generator, whose state
 * is shared by all callers.
 */
#include "Classes/data/SystemHelpers.h"

#include "platform/core/Random.h"

#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace zolta {

int createDir(std::string_view path) {
    constexpr mode_t kMode = 0755;
    // mkdir also fails for a path that is already there, so existence decides then. The view is
    // copied to a string because the system call needs a terminator.
    return ::mkdir(std::string(path).c_str(), kMode) == 0 || pathExists(path) ? 0 : -1;
}

bool pathExists(std::string_view path) {
    return ::access(std::string(path).c_str(), F_OK) == 0;
}

bool stringEndsWith(std::string_view text, std::string_view suffix) {
    return text.ends_with(suffix);
}

void setRandomSeed(long seed) {
    engine::Random::seed(seed);
}

int getRandom() {
    return engine::Random::next();
}

} // namespace zolta
