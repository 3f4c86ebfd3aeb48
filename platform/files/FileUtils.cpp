/*
 * Turns a resource name into a full path, that into a path on the disk, and reads the file there.
 * A relative name is looked up in the path cache, then in the package folder and the added folders
 * in order. The two root folders and the replaceable instance live together in one shared object,
 * without a lock; each instance guards its own cache and search paths with its mutex.
 */
#include "platform/files/FileUtils.h"

#include "platform/core/Log.h"
#include "platform/core/Singleton.h"

#include <fmt/format.h>

#include <algorithm>
#include <filesystem>

namespace engine {
namespace {

std::string withTrailingSlash(std::string folder) {
    if (!folder.ends_with('/')) {
        folder += '/';
    }
    return folder;
}

// An empty folder means the working directory. Normalising works on the text alone and does not
// look at the disk: "/data/x/../y" becomes "/data/y/".
std::string absoluteFolder(std::string_view folder) {
    std::error_code ignored;
    return withTrailingSlash(std::filesystem::absolute(folder.empty() ? "." : folder, ignored).lexically_normal());
}

// Members are initialised in the order of their declaration, so `packagePath` must stay ahead of
// `writablePath`, which copies it.
struct Shared {
    std::string packagePath = absoluteFolder(".");
    std::string writablePath = packagePath;
    std::unique_ptr<FileUtils> instance = std::make_unique<FileUtils>();
};

Shared& shared() {
    return immortal<Shared>();
}

/// Where a path that passes the found test is on the disk.
std::string onDisk(std::string_view fullPath) {
    // The prefix stands for the package folder itself: with the package at "/app/",
    // "assets/img/a.png" is "/app/img/a.png".
    if (fullPath.starts_with(FileUtils::kPackagePrefix)) {
        return FileUtils::getPackagePath().append(fullPath.substr(FileUtils::kPackagePrefix.size()));
    }
    return std::string(fullPath);
}

} // namespace

FileUtils& FileUtils::getInstance() {
    return *shared().instance;
}

void FileUtils::setInstance(std::unique_ptr<FileUtils> instance) {
    // Null brings back a plain FileUtils, so `getInstance` has an object to dereference.
    shared().instance = instance ? std::move(instance) : std::make_unique<FileUtils>();
}

std::optional<std::string> FileUtils::setRoots(std::string_view packageFolder, std::string_view writableFolder) {
    shared().packagePath = absoluteFolder(packageFolder);
    shared().writablePath = absoluteFolder(writableFolder);
    // Cached paths may point into the former package folder. Search paths added earlier are full
    // paths already and do not follow the new root.
    getInstance().purgeCachedEntries();

    std::error_code error;
    std::filesystem::create_directories(shared().writablePath, error);
    if (error) {
        return fmt::format("cannot make the data folder {}: {}", writableFolder, error.message());
    }
    return std::nullopt;
}

std::string FileUtils::getPackagePath() {
    return shared().packagePath;
}

std::string FileUtils::getWritablePath() {
    return shared().writablePath;
}

// An absolute name comes back as it is, without a look at the disk or the cache.
std::string FileUtils::fullPathForFilename(std::string_view name) {
    if (isAbsolutePath(name)) {
        return std::string(name);
    }
    if (auto cached = findCachedPath(name)) {
        return std::move(*cached);
    }
    std::string path = searchFullPath(name);
    // A miss comes back as the relative name and is not cached, so a file that appears later can
    // still be found. The mutex is not held during the search; two threads may both search for one
    // name and store the result in turn.
    if (isAbsolutePath(path)) {
        cachePath(name, path);
    }
    return path;
}

bool FileUtils::isAbsolutePath(std::string_view path) {
    return path.starts_with('/') || path.starts_with(kPackagePrefix);
}

std::string FileUtils::fullPathFromRelativeFile(std::string_view name, std::string_view relativeTo) {
    // Without a "/" in `relativeTo`, `rfind` gives npos and adding 1 wraps to 0, which leaves just
    // `name`. With "ui/menu.plist", "a.png" becomes "ui/a.png".
    return std::string(relativeTo.substr(0, relativeTo.rfind('/') + 1)).append(name);
}

bool FileUtils::isFileExist(std::string_view name) {
    const auto path = diskPathFor(name);
    return path && isRegularFile(*path);
}

std::optional<Bytes> FileUtils::readBytes(std::string_view name) {
    const auto path = diskPathFor(name);
    auto content = path ? readFileBytes(*path) : std::nullopt;
    if (!content) {
        noteUnreadable(name);
    }
    return content;
}

std::optional<std::string> FileUtils::readText(std::string_view name) {
    // Goes through `readBytes`, so a failed read is noted there and not a second time here.
    const auto bytes = readBytes(name);
    return bytes ? std::optional<std::string>(asText(*bytes)) : std::nullopt;
}

void FileUtils::addSearchPath(std::string_view folder) {
    // Folders are kept in their disk form, so that "hd" and "assets/hd" both become "/app/hd/" and
    // the second is recognised as a duplicate. The cache needs no purge: a folder searched last
    // cannot displace a match from an earlier one.
    std::string path = withTrailingSlash(isAbsolutePath(folder) ? onDisk(folder) : getPackagePath().append(folder));
    const std::scoped_lock lock(m_mutex);
    if (std::find(m_addedSearchPaths.begin(), m_addedSearchPaths.end(), path) == m_addedSearchPaths.end()) {
        m_addedSearchPaths.push_back(std::move(path));
    }
}

std::vector<std::string> FileUtils::getSearchPaths() const {
    std::vector<std::string> paths{getPackagePath()};
    const std::scoped_lock lock(m_mutex);
    paths.insert(paths.end(), m_addedSearchPaths.begin(), m_addedSearchPaths.end());
    return paths;
}

void FileUtils::purgeCachedEntries() {
    const std::scoped_lock lock(m_mutex);
    m_pathCache.clear();
}

std::string FileUtils::searchFullPath(std::string_view name) const {
    if (!isAbsolutePath(name)) {
        for (std::string& path : getSearchPaths()) {
            // `getSearchPaths` returns copies, so the name may be appended in place. Each ends in
            // "/", which makes the plain append a valid path.
            if (isRegularFile(path.append(name))) {
                return path;
            }
        }
    }
    return std::string(name);
}

std::optional<std::string> FileUtils::findCachedPath(std::string_view name) const {
    const std::scoped_lock lock(m_mutex);
    const auto entry = m_pathCache.find(name);
    return entry != m_pathCache.end() ? std::optional(entry->second) : std::nullopt;
}

void FileUtils::cachePath(std::string_view name, std::string_view fullPath) {
    const std::scoped_lock lock(m_mutex);
    m_pathCache.insert_or_assign(std::string(name), std::string(fullPath));
}

std::optional<std::string> FileUtils::diskPathFor(std::string_view name) {
    // A name that was not found must not be tried against the working directory.
    const std::string path = fullPathForFilename(name);
    return isAbsolutePath(path) ? std::optional(onDisk(path)) : std::nullopt;
}

void FileUtils::noteUnreadable(std::string_view name) const {
    if (m_popupNotify) {
        logError("Cannot read {}", name);
    }
}

} // namespace engine
