/// Where tests find the checkout and the packed sample, and a folder of their own to write in.
#pragma once

#include <filesystem>

namespace test {

std::filesystem::path sourceDir();
std::filesystem::path contentDir();

/// A fresh, empty folder that is removed with all that it holds.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::filesystem::path& path() const { return m_path; }

private:
    std::filesystem::path m_path;
};

} // namespace test
