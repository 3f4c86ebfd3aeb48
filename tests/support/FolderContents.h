/// Everything that a folder holds, for comparing it at a glance.
#pragma once

#include "platform/files/FileSystem.h"

#include <filesystem>
#include <map>

namespace test {

/// The content of each file, by its path below the folder.
using FolderContents = std::map<std::string, std::string>;

inline FolderContents contentsOf(const std::filesystem::path& folder) {
    FolderContents contents;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        if (const auto text = engine::readFileText(entry.path())) {
            contents[entry.path().lexically_relative(folder)] = *text;
        }
    }
    return contents;
}

} // namespace test
