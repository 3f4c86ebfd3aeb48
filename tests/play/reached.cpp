// tovra-reached LIST SHOWN...: fails when a window or cell on the list came on screen in none of the play runs whose
// files of shown classes are given (docs/play-scripts.md). Registered classes that are not on the list yet are named
// without failing: their scripts are on the way.

#include "game/foundation/window/Build.h"
#include "platform/core/ClassName.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <fstream>
#include <iostream>
#include <iterator>
#include <set>
#include <string>

namespace {

std::set<std::string> readNames(const std::string& path) {
    std::set<std::string> names;
    std::ifstream file(path);
    for (std::string line; std::getline(file, line);) {
        if (!line.empty() && !line.starts_with('#')) {
            names.insert(line);
        }
    }
    return names;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::cerr << "usage: tovra-reached LIST SHOWN...\n";
        return 2;
    }
    const std::set<std::string> listed = readNames(argv[1]);
    std::set<std::string> shown;
    std::vector<std::string> unfinished;
    for (int i = 2; i < argc; ++i) {
        if (!std::ifstream(argv[i])) {
            unfinished.emplace_back(argv[i]);
        }
        shown.merge(readNames(argv[i]));
    }

    std::vector<std::string> lacking;
    std::vector<std::string> newcomers;
    std::set<std::string> registered;
    for (const game::RegisteredClass& entry : game::registeredClasses()) {
        const std::string& name = engine::classNameOf(*entry.type);
        registered.insert(name);
        if (!shown.contains(name)) {
            (listed.contains(name) ? lacking : newcomers).push_back(name);
        }
    }
    std::vector<std::string> gone;
    std::ranges::set_difference(listed, registered, std::back_inserter(gone));

    if (!newcomers.empty()) {
        fmt::print("Not reached by any play script yet: {}.\nOnce a script reaches each, add it to {}.\n",
                   fmt::join(newcomers, ", "), argv[1]);
    }
    if (!unfinished.empty()) {
        fmt::print("These runs wrote nothing, so what they show does not count: {}\n", fmt::join(unfinished, ", "));
    }
    if (!gone.empty()) {
        fmt::print("Listed, but no longer registered (renamed?): {}\n", fmt::join(gone, ", "));
    }
    if (!lacking.empty()) {
        fmt::print("Reached by no play script, though every one listed must be: {}\n", fmt::join(lacking, ", "));
    }
    return lacking.empty() && gone.empty() ? 0 : 1;
}
