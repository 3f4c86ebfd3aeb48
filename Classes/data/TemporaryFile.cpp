/*
 * Names a staging file next to its target and removes it on destruction unless the path was moved
 * to another owner.
 */
#include "Classes/data/TemporaryFile.h"

#include <fmt/format.h>

#include <atomic>
#include <cstdio>
#include <unistd.h>
#include <utility>

namespace zolta {

// Leaves the source empty, which its destructor takes as nothing to delete.
TemporaryFile::TemporaryFile(TemporaryFile&& other) noexcept : m_path(std::exchange(other.m_path, {})) {}

TemporaryFile::~TemporaryFile() {
    if (!m_path.empty()) {
        ::unlink(m_path.c_str());
    }
}

TemporaryFile TemporaryFile::beside(std::string_view target) {
    static std::atomic<unsigned> serial = 0;
    // Without a slash, rfind gives npos and adding 1 wraps to 0, so the folder is empty; "a/b.png"
    // gives "a/".
    const std::string_view folder = target.substr(0, target.rfind('/') + 1);
    // The process id and the counter keep names of concurrent writers apart.
    return TemporaryFile(fmt::format("{}.part-{}-{}", folder, ::getpid(), ++serial));
}

bool TemporaryFile::renameTo(const std::string& target) const {
    // After success nothing is left at the old path for the destructor to remove.
    return std::rename(m_path.c_str(), target.c_str()) == 0;
}

} // namespace zolta
