/// Unpacks a zip archive into a folder.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace zolta {

/// Writes each entry whose name begins with `prefix` to `destination` + the rest of its name, so `destination` should
/// end in "/". An entry is left out when its name contains a text of `skipList` and none of `keepList` (ignoring case),
/// when it is damaged, and when its name has a ".." component. `progress` may be empty; it is told 0 to 1.
/// With `convert`, each ".pvr" file goes through `convertPVR2PNG`.
void unzipFile(std::string_view archivePath, std::string_view prefix, std::string_view destination,
               const std::vector<std::string>& skipList = {}, const std::vector<std::string>& keepList = {},
               const std::function<void(float)>& progress = {}, bool convert = false);

/// A hook for platforms that cannot draw PVR textures. This one can, so it does nothing.
void convertPVR2PNG(std::string_view sourcePath, std::string_view targetPath);

} // namespace zolta
