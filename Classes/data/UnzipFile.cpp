/*
 * Walks the archive once, filters the entries by name and writes each chosen one to a staging file
 * that is renamed into place. Folders are made on the way, as the entry names require. A failed
 * entry is passed over and the walk goes on, so callers get no overall result.
 */
#include "Classes/data/UnzipFile.h"

#include "Classes/data/SystemHelpers.h"
#include "Classes/data/TemporaryFile.h"
#include "Classes/data/ZipReader.h"
#include "platform/core/Log.h"

#include <algorithm>
#include <cstring>

namespace zolta {
namespace {

constexpr std::uint64_t kProgressReports = 100;

/// Turns the backslashes from `start` on into slashes, and makes the folder before each slash.
bool createPathDirectories(std::string& path, std::size_t start) {
    // For "a/b/c.png" this makes "a" and "a/b"; the last component is made only if a slash follows
    // it.
    for (std::size_t at = path.find_first_of("/\\", start); at != std::string::npos;
         at = path.find_first_of("/\\", at + 1)) {
        path[at] = '/';
        if (createDir(std::string_view(path).substr(0, at)) != 0) {
            return false;
        }
    }
    return true;
}

bool matchesAny(const std::string& name, const std::vector<std::string>& texts) {
    return std::any_of(texts.begin(), texts.end(),
                       [&](const std::string& text) { return ::strcasestr(name.c_str(), text.c_str()) != nullptr; });
}

// The added slashes let one search find the component at the start, middle or end: "a/.." becomes
// "/a/../" and matches, while "a..b" does not.
bool climbsOut(std::string_view relativePath) {
    std::string enclosed = fmt::format("/{}/", relativePath);
    std::replace(enclosed.begin(), enclosed.end(), '\\', '/');
    return enclosed.find("/../") != std::string::npos;
}

void extractEntry(ZipReader& archive, const std::string& folder, std::string_view relativePath, bool convert) {
    std::string target = folder + std::string(relativePath);
    // The name is tested before any folder is made. A target that ends in a slash is a folder
    // entry, finished once its folders exist; the test comes after backslashes have been turned
    // into slashes.
    if (climbsOut(relativePath) || !createPathDirectories(target, folder.size()) || target.ends_with('/')) {
        return;
    }
    // An existing target stays intact until the new content is complete. On every early return the
    // destructor deletes what was written so far.
    const TemporaryFile staged = TemporaryFile::beside(target);
    const ZipReader::Result result = archive.extractTo(staged.getPath());
    if (result == ZipReader::Result::WrongSize) {
        engine::logError("the file size is wrong");
    }
    if (result != ZipReader::Result::Extracted || !staged.renameTo(target)) {
        return;
    }
    if (const std::size_t suffix = target.find(".pvr"); convert && suffix != std::string::npos) {
        const std::string converted = target.substr(0, suffix) + ".png";
        convertPVR2PNG(target, converted);
        target = converted;
    }
    engine::log("unzip to:{}", target);
}

} // namespace

void unzipFile(std::string_view archivePath, std::string_view prefix, std::string_view destination,
               const std::vector<std::string>& skipList, const std::vector<std::string>& keepList,
               const std::function<void(float)>& progress, bool convert) {
    ZipReader archive{std::string(archivePath)};
    if (destination.empty() || !archive.isOpen()) {
        return;
    }
    std::string folder(destination);
    // Starts at 1 to step over the slash of an absolute path, since the text before it is empty
    // and creating that would fail and end the loop.
    createPathDirectories(folder, 1);

    const std::uint64_t entryCount = archive.getEntryCount();
    // Limits the number of reports: 1000 entries give a step of 10, while fewer than 200 give 1, a
    // report per entry. The lower bound also keeps the modulo below from dividing by zero.
    const std::uint64_t progressStep = std::max<std::uint64_t>(entryCount / kProgressReports, 1);
    if (progress) {
        progress(0);
    }
    // Counts filtered entries too, so progress follows the position in the archive and not the
    // number of files written.
    for (std::uint64_t done = 1; archive.next(); ++done) {
        const std::string& name = archive.getName();
        // The keep list only overrides the skip list; it cannot bring in a name without the
        // prefix.
        if (name.starts_with(prefix) && (!matchesAny(name, skipList) || matchesAny(name, keepList))) {
            extractEntry(archive, folder, std::string_view(name).substr(prefix.size()), convert);
        }
        if (progress && done % progressStep == 0) {
            progress(static_cast<float>(done) / static_cast<float>(entryCount));
        }
    }
}

void convertPVR2PNG(std::string_view /*sourcePath*/, std::string_view /*targetPath*/) {}

} // namespace zolta
