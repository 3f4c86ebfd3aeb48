/// Builds zip archives byte by byte, so that a test can also make dishonest ones.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace test {

struct ZipEntry {
    std::string name;
    std::string content;
    std::optional<std::uint32_t> claimedSize{};
};

/// The contents are stored as they are, not compressed.
std::string makeZip(const std::vector<ZipEntry>& entries);

} // namespace test
