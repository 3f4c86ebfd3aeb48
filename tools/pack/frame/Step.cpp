/*
 * Collects the steps that register themselves and finds the source files for their plans.
 */
#include "tools/pack/frame/Step.h"

#include <algorithm>

namespace pack {
namespace {

std::vector<Step>& steps() {
    // Made on first use: registrations in different files are constructed in no fixed order, and
    // each must find the list ready.
    static std::vector<Step> registered;
    return registered;
}

} // namespace

std::vector<Path> Plan::findSources(std::string_view subfolder, std::string_view suffix) const {
    std::vector<Path> found;
    std::error_code absent;
    // A missing subfolder sets `absent` and gives an empty list.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(m_sourceFolder / subfolder, absent)) {
        const std::string name = entry.path().filename().string();
        if (entry.is_regular_file() && name.ends_with(suffix) && !name.starts_with('.')) {
            found.push_back(entry.path());
        }
    }
    // Folders are walked in no set order.
    std::sort(found.begin(), found.end());
    return found;
}

StepRegistration::StepRegistration(std::string name, std::function<void(Plan&)> plan) {
    steps().push_back({std::move(name), std::move(plan)});
}

const std::vector<Step>& getRegisteredSteps() {
    return steps();
}

} // namespace pack
