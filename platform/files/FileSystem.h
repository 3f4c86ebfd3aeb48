/// Whole-file operations on paths of the disk. Resource names are FileUtils' business.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

using Bytes = std::vector<std::uint8_t>;

inline std::span<const std::uint8_t> asBytes(std::string_view text) {
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

inline std::string_view asText(std::span<const std::uint8_t> bytes) {
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

bool isRegularFile(const std::string& path);

/// Nothing unless `path` is a regular file that could be read to its end.
std::optional<Bytes> readFileBytes(const std::string& path);
std::optional<std::string> readFileText(const std::string& path);

/// Creates missing folders and replaces the file in one step: after a crash it holds the old or the new content.
/// Only the owner may read the file.
bool writeFileAtomically(const std::string& path, std::span<const std::uint8_t> content);
bool writeFileAtomically(const std::string& path, std::string_view content);

} // namespace engine
