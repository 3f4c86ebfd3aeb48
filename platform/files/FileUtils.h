/// Turns resource names into full paths and reads them. Every load of the engine goes through the shared instance.
#pragma once

#include "platform/core/StringMap.h"
#include "platform/files/FileSystem.h"

#include <atomic>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// Safe to use from any thread, except for `setInstance` and `setRoots`, which belong to start-up.
class FileUtils {
public:
    /// A path with this prefix names a file of the application package.
    static constexpr std::string_view kPackagePrefix = "assets/";

    FileUtils() = default;
    virtual ~FileUtils() = default;

    static FileUtils& getInstance();
    /// Replaces the shared instance; the search paths and the path cache of the old one go with it.
    static void setInstance(std::unique_ptr<FileUtils> instance);

    /// The host's two folders: the read-only package and the player's data, which is created if need be.
    /// They outlive a replaced instance. Without this call both are the working directory.
    /// Why the data folder cannot be made, ready to be shown; nothing when it is there.
    static std::optional<std::string> setRoots(std::string_view packageFolder, std::string_view writableFolder);
    /// Absolute, and ends in "/".
    static std::string getPackagePath();
    /// Absolute, and ends in "/".
    static std::string getWritablePath();

    /// The full path of a resource, or the name unchanged when there is no such file.
    virtual std::string fullPathForFilename(std::string_view name);
    /// The same, passing over any copy that stands in for the package's own, as a downloaded one does.
    virtual std::string packagePathFor(std::string_view name) const { return searchFullPath(name); }
    /// The found test: whether a path begins with "/" or with the package prefix.
    static bool isAbsolutePath(std::string_view path);
    /// `name` placed in the folder of `relativeTo`.
    static std::string fullPathFromRelativeFile(std::string_view name, std::string_view relativeTo);

    bool isFileExist(std::string_view name);
    /// The whole resource, or nothing when it cannot be read. An empty file gives an empty result.
    std::optional<Bytes> readBytes(std::string_view name);
    std::optional<std::string> readText(std::string_view name);

    /// Adds a folder to search after the package and the folders added before. A relative one is in the package.
    void addSearchPath(std::string_view folder);
    std::vector<std::string> getSearchPaths() const;
    void purgeCachedEntries();

    /// Whether a failed read is itself logged. Off by default, since loaders name the file in their own message.
    void setPopupNotify(bool notify) { m_popupNotify = notify; }

protected:
    /// The base lookup, which leaves the cache alone: the first match in the search paths, else the name unchanged.
    std::string searchFullPath(std::string_view name) const;
    std::optional<std::string> findCachedPath(std::string_view name) const;
    void cachePath(std::string_view name, std::string_view fullPath);

private:
    std::optional<std::string> diskPathFor(std::string_view name);
    void noteUnreadable(std::string_view name) const;

    mutable std::mutex m_mutex;
    std::vector<std::string> m_addedSearchPaths;
    StringMap<std::string> m_pathCache;
    std::atomic<bool> m_popupNotify = false;
};

} // namespace engine
