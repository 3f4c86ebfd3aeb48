/*
 * Turns a resource name into a full path. A cached answer comes first, then a downloaded copy,
 * then the package, where the name's extension decides which variants findVariant tries.
 * Throughout, an absolute path means that the resource was found.
 */
#include "Classes/resources/ZFileUtils.h"

#include "platform/core/Log.h"

#include <algorithm>

namespace zolta {
namespace {

// The empty entry must stay first: a name with its own folder is tried with the first entry only.
constexpr std::string_view kDirectories[] = {"", "game/", "ui/", "ui2/"};
// "_ld" must stay first, because a retina screen skips the first entry.
constexpr std::string_view kSuffixes[] = {"_ld", ""};
constexpr std::string_view kImageExtensions[] = {".pvr.ccz", ".pkm", ".mask", ".jpg", ".png", ".jpeg", ".pvr"};
constexpr std::string_view kCompressedExtension = ".pvr.ccz";
constexpr std::string_view kBinarySheetExtension = ".plistb";
constexpr std::string_view kLayoutExtension = ".ccbi";
constexpr std::string_view kLayoutFolder = "layout/iphone/";
constexpr std::string_view kLayoutMarker = "_iphone";

// Without a slash, rfind gives npos, and adding 1 wraps it to 0, the start of the text.
std::size_t startOfFileName(std::string_view path) {
    return path.rfind('/') + 1;
}

// Dots in folder names do not count, as the search starts at the file's name. "icon.v2.png" has
// the extension ".v2.png", which is not taken for an image.
std::size_t startOfExtension(std::string_view path) {
    return std::min(path.find('.', startOfFileName(path)), path.size());
}

} // namespace

std::string ZFileUtils::fullPathForFilename(std::string_view name) {
    // The key of the built-in white texture reads as a full path, so it passes here too.
    if (!ENGINE_CHECK(name.data() != nullptr, "ZFileUtils: Invalid path") || isAbsolutePath(name)) {
        return std::string(name);
    }
    if (auto cached = findCachedPath(name)) {
        return std::move(*cached);
    }
    const std::string downloaded = m_findDownload(name);
    std::string path = downloaded.empty() ? getResourceNameInApp(name) : getResourceNameInDoc(downloaded);
    // Only a found path is cached, so a name that is missing now is searched for again next time.
    if (isAbsolutePath(path)) {
        cachePath(name, path);
    }
    return path;
}

std::string ZFileUtils::getResourceNameInApp(std::string_view name) const {
    const std::string extension = getExtension(name);
    if (extension == kLayoutExtension) {
        // "main.ccbi" becomes "layout/iphone/main_iphone.ccbi", while a name that already holds
        // the marker does not get a second one.
        const std::string_view marker = name.find(kLayoutMarker) == std::string_view::npos ? kLayoutMarker : "";
        return searchFullPath(
            fmt::format("{}{}{}{}", kLayoutFolder, getFileNameWithoutExtension(name), marker, extension));
    }
    if (fileExtIsPlist(extension)) {
        return findVariant(name, {kBinarySheetExtension});
    }
    // This extension also counts as an image; taking it first keeps the last line from trying it
    // twice.
    if (extension == kCompressedExtension) {
        return findVariant(name, {extension});
    }
    return fileExtIsImage(extension) ? findVariant(name, {extension, kCompressedExtension}) : searchFullPath(name);
}

std::string ZFileUtils::findVariant(std::string_view name, const std::vector<std::string_view>& extensions) const {
    const std::string stem = getFileNameWithoutExtension(name);
    const bool hasDirectory = startOfFileName(name) > 0;
    const auto directories = std::span(kDirectories).first(hasDirectory ? 1 : std::size(kDirectories));
    const auto suffixes = std::span(kSuffixes).subspan(m_isRetinaScreen() ? 1 : 0);

    // For "icon.png" on a screen that is not retina, the order is icon_ld.png, icon_ld.pvr.ccz,
    // icon.png, icon.pvr.ccz, then the same four under game/, ui/ and ui2/: at most 16 searches
    // before the plain name. "ui/icon.png" gets four, all in its own folder.
    for (const std::string_view directory : directories) {
        for (const std::string_view suffix : suffixes) {
            for (const std::string_view extension : extensions) {
                const std::string_view added = fileEndWith(stem, suffix) ? "" : suffix;
                std::string path = searchFullPath(fmt::format("{}{}{}{}", directory, stem, added, extension));
                if (isAbsolutePath(path)) {
                    return path;
                }
            }
        }
    }
    return searchFullPath(name);
}

std::string ZFileUtils::getExtension(std::string_view path) {
    return std::string(path.substr(startOfExtension(path)));
}

std::string ZFileUtils::getFileName(std::string_view path) {
    return std::string(path.substr(startOfFileName(path)));
}

std::string ZFileUtils::getFileNameWithoutExtension(std::string_view path) {
    return std::string(path.substr(0, startOfExtension(path)));
}

bool ZFileUtils::fileExtIsImage(std::string_view extension) {
    return std::ranges::find(kImageExtensions, extension) != std::end(kImageExtensions);
}

bool ZFileUtils::fileExtIsPlist(std::string_view extension) {
    return extension == ".plist" || extension == kBinarySheetExtension;
}

bool ZFileUtils::fileEndWith(std::string_view text, std::string_view suffix) {
    return text.ends_with(suffix) || suffix.ends_with(text);
}

} // namespace zolta
