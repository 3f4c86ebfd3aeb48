// tovra-reached UNREACHABLE SHOWN...: fails, naming them, when a registered window or cell came on screen in none of
// the play runs whose files of shown classes are given (docs/play-scripts.md). The classes that no tap can reach stand
// in UNREACHABLE, each with its reason; one of them that a script does reach, or that is gone, fails the check too.

#include "game/foundation/window/Build.h"
#include "platform/core/ClassName.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <fstream>
#include <iostream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

/// The first word of each line that is neither empty nor a comment, and the rest of the line.
std::map<std::string, std::string> readNames(const std::string& path) {
    std::map<std::string, std::string> names;
    std::ifstream file(path);
    for (std::string line; std::getline(file, line);) {
        if (line.empty() || line.starts_with('#')) {
            continue;
        }
        std::istringstream words(line);
        std::string name;
        words >> name;
        std::string reason;
        std::getline(words >> std::ws, reason);
        names.emplace(name, reason);
    }
    return names;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::cerr << "usage: tovra-reached UNREACHABLE SHOWN...\n";
        return 2;
    }
    const std::map<std::string, std::string> unreachable = readNames(argv[1]);
    std::set<std::string> shown;
    std::vector<std::string> unfinished;
    for (int i = 2; i < argc; ++i) {
        if (!std::ifstream(argv[i])) {
            unfinished.emplace_back(argv[i]);
        }
        for (const auto& [name, rest] : readNames(argv[i])) {
            shown.insert(name);
        }
    }

    std::vector<std::string> lacking;
    std::vector<std::string> reachedAfterAll;
    std::set<std::string> registered;
    for (const game::RegisteredClass& entry : game::registeredClasses()) {
        const std::string& name = engine::classNameOf(*entry.type);
        registered.insert(name);
        const bool isExcused = unreachable.contains(name);
        if (!shown.contains(name) && !isExcused) {
            lacking.push_back(name);
        } else if (shown.contains(name) && isExcused) {
            reachedAfterAll.push_back(name);
        }
    }
    std::vector<std::string> gone;
    for (const auto& [name, reason] : unreachable) {
        if (!registered.contains(name)) {
            gone.push_back(name);
        }
    }

    if (!unfinished.empty()) {
        fmt::print("These runs wrote nothing, so what they show does not count: {}\n", fmt::join(unfinished, ", "));
    }
    if (!lacking.empty()) {
        fmt::print("Registered, but reached by no play script: {}.\nA script must reach each by taps; only one that "
                   "nothing in the game opens goes into {}, with the reason.\n",
                   fmt::join(lacking, ", "), argv[1]);
    }
    if (!reachedAfterAll.empty()) {
        fmt::print("A script reaches these, so they no longer belong in {}: {}\n", argv[1],
                   fmt::join(reachedAfterAll, ", "));
    }
    if (!gone.empty()) {
        fmt::print("In {}, but no longer registered (renamed?): {}\n", argv[1], fmt::join(gone, ", "));
    }
    return lacking.empty() && reachedAfterAll.empty() && gone.empty() ? 0 : 1;
}
