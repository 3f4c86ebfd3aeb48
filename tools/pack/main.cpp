/*
 * Hands the registered steps, both folders, a thread count and a program stamp to packContent,
 * then prints its report. The exit code is 0 for success, 1 for mistakes in the sources or a
 * caught exception, and 2 for a wrong call.
 */
#include "tools/pack/frame/Packer.h"

#include <fmt/format.h>

#include <algorithm>
#include <thread>

namespace {

/// The packer runs inside a parallel build, which wants cores too.
constexpr unsigned kMostThreads = 4;

// The time of the running executable changes when the packer is relinked. The error_code overload
// keeps a failed query from throwing.
std::string programStamp() {
    std::error_code unknown;
    return std::to_string(std::filesystem::last_write_time("/proc/self/exe", unknown).time_since_epoch().count());
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 3 || !std::filesystem::is_directory(argv[1])) {
        fmt::print(stderr, "usage: tovra-pack SOURCE_FOLDER CONTENT_FOLDER\n");
        return 2;
    }
    try {
        const unsigned threads = std::min(std::thread::hardware_concurrency(), kMostThreads);
        const auto report = pack::packContent(pack::getRegisteredSteps(), {argv[1], argv[2], threads, programStamp()});
        for (const std::string& mistake : report.mistakes) {
            fmt::print(stderr, "{}\n", mistake);
        }
        if (!report.jobsRun.empty() || report.filesRemoved > 0) {
            fmt::print("content: {} packed, {} removed\n", report.jobsRun.size(), report.filesRemoved);
        }
        return report.mistakes.empty() ? 0 : 1;
    } catch (const std::exception& failure) {
        fmt::print(stderr, "{}\n", failure.what());
        return 1;
    }
}
