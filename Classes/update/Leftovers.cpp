#include "Classes/update/Leftovers.h"

#include "platform/core/Log.h"

#include <filesystem>
#include <regex>

namespace zolta {
namespace {

namespace fs = std::filesystem;

/// Seconds, microseconds and a serial number, then whatever ends the address.
const std::regex kDownload(R"(\d+-\d+-\d+([.?].*)?)");
/// The unique ending that a file written in one step gets until it is renamed.
const std::regex kListBeingSaved(R"(local_filelist\.hum\.\w{6})");
/// The process and a serial number.
const std::regex kStaged(R"(\.part-\d+-\d+)");

bool isLeftover(const fs::directory_entry& entry, bool isInRoot) {
    const std::string name = entry.path().filename().string();
    if (isInRoot && (std::regex_match(name, kDownload) || std::regex_match(name, kListBeingSaved))) {
        return true;
    }
    return std::regex_match(name, kStaged);
}

} // namespace

int removeLeftovers(const std::string& root) {
    std::error_code error;
    int removed = 0;
    for (fs::recursive_directory_iterator entry(root, error), end; !error && entry != end; entry.increment(error)) {
        std::error_code ignored;
        if (entry->is_regular_file(ignored) && isLeftover(*entry, entry.depth() == 0) && fs::remove(*entry, ignored)) {
            ++removed;
        }
    }
    if (removed > 0) {
        engine::log("Removed {} files that an unfinished update left behind", removed);
    }
    return removed;
}

} // namespace zolta
