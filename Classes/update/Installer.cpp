/*
 * Gives downloaded content a place on disk in two phases. `stage` unpacks the wanted entries of a
 * zip or moves a plain file whole, and both ways ask `reserve` for the path to write to. `reserve`
 * lets `claimLocalPath` pick a place that serves no other names and keeps the temporary file in
 * `m_staged`. `commit`, called after staging, renames those files and enters their places in the
 * list.
 */
#include "Classes/update/Installer.h"

#include "Classes/data/Md5.h"
#include "Classes/data/ZipReader.h"
#include "Classes/update/HexDigest.h"
#include "Classes/update/UpdateHelpers.h"
#include "platform/core/Log.h"

#include <algorithm>
#include <filesystem>
#include <fstream>

namespace zolta {
namespace {

namespace fs = std::filesystem;

/// An archive that has lost its end cannot be opened, but must not pass for a plain file.
bool beginsLikeZip(const std::string& path) {
    constexpr std::string_view kSignature = "PK\x03\x04";
    // A file shorter than the signature, or one that does not open, leaves zeros here and so does
    // not match.
    std::array<char, kSignature.size()> start{};
    std::ifstream(path, std::ios::binary).read(start.data(), start.size());
    return kSignature == std::string_view(start.data(), start.size());
}

} // namespace

std::string hexPath(std::string_view name) {
    const unsigned char first = md5Of(name)[0];
    // The two halves of the byte become letters from A to P: 0x3F gives DP.
    const std::string bucket{static_cast<char>('A' + (first >> 4)), static_cast<char>('A' + (first & 15))};
    createDirectories(bucket);
    // Without a slash rfind gives npos, and npos + 1 wraps to 0, which keeps the whole name.
    return fmt::format("{}/{}", bucket, name.substr(name.rfind('/') + 1));
}

bool createDirectories(std::string_view name) {
    if (name.empty() || name.starts_with('/')) {
        return false;
    }
    // Makes one level only, so the parent folder has to exist. The result is dropped, as mkdir
    // also gives -1 for a folder that is already there.
    Helper_createDir(Helper_getPathForName(name));
    return true;
}

bool isZip(const std::string& path) {
    return ZipReader(path).isOpen();
}

bool moveFile(const std::string& source, const std::string& destination, bool removeSource) {
    if (source == destination) {
        return false;
    }
    std::error_code error;
    if (removeSource) {
        fs::rename(source, destination, error);
        // A rename cannot cross file systems; that one error goes on to the copy below, while
        // success or any other error is final.
        if (error != std::errc::cross_device_link) {
            return !error;
        }
    }
    if (!fs::copy_file(source, destination, fs::copy_options::overwrite_existing, error)) {
        return false;
    }
    if (removeSource) {
        fs::remove(source, error);
    }
    return true;
}

Installer::Installer(const FileList& installed) : m_root(Helper_getPathForName("")) {
    for (const auto& [name, info] : installed.getFileList()) {
        m_namesByLocalPath[info.localPath].insert(name);
    }
}

bool Installer::stage(const std::string& download, const FileNames& names, const std::stop_token& stop) {
    if (isZip(download) || beginsLikeZip(download)) {
        return expandZip(download, names, stop);
    }
    const std::string path = reserve(names);
    return !path.empty() && moveFile(download, path, true);
}

bool Installer::commit(FileList& list) {
    // Stops at the first rename that fails; files moved before it stay in place and are already
    // recorded in `list`.
    for (const StagedFile& staged : m_staged) {
        if (!staged.file.renameTo(m_root + staged.localPath)) {
            return false;
        }
        for (const std::string& name : staged.names) {
            list.setLocal(name, staged.localPath);
        }
    }
    return true;
}

bool Installer::expandZip(const std::string& zipPath, const FileNames& names, const std::stop_token& stop) {
    ZipReader archive(zipPath);
    while (archive.next()) {
        if (!names.contains(archive.getName())) {
            continue;
        }
        const std::string path = reserve({archive.getName()});
        // The stop is looked at before an entry is extracted, so a long archive can be left
        // between entries.
        if (path.empty() || stop.stop_requested() || archive.extractTo(path) != ZipReader::Result::Extracted) {
            return false;
        }
    }
    // An intact archive that holds none of the wanted names also counts as success.
    return archive.isOpen() && !archive.isDamaged();
}

std::string Installer::reserve(const FileNames& names) {
    std::string localPath = claimLocalPath(names);
    const std::string target = m_root + localPath;
    // A folder in the way (a name that ends in "/" or "..") or a name that is too long must fail now, not in `commit`.
    std::error_code error;
    // A regular file will be replaced and not_found is a new place; other types, and none after an
    // error, are refused.
    const fs::file_type type = fs::status(target, error).type();
    if (type != fs::file_type::regular && type != fs::file_type::not_found) {
        return {};
    }
    m_staged.push_back({TemporaryFile::beside(target), std::move(localPath), names});
    return m_staged.back().file.getPath();
}

std::string Installer::claimLocalPath(const FileNames& names) {
    const auto servesOthers = [&](const std::string& localPath) {
        // An unknown path gets an empty set here, which is included in any other and so counts as
        // free. A place that serves a and b is refused to a alone, since b would then get a's
        // content, but open to a, b and c.
        const FileNames& served = m_namesByLocalPath[localPath];
        return !std::includes(names.begin(), names.end(), served.begin(), served.end());
    };
    // `names` must not be empty; its first name in sort order decides the place for all.
    const std::string& name = *names.begin();
    const fs::path usual = hexPath(name);
    std::string localPath = usual;
    for (int attempt = 1; servesOthers(localPath); ++attempt) {
        // If DP/c.png is taken, the next tries are DP/<digest>-1/c.png and DP/<digest>-2/c.png, so
        // the file name itself stays.
        const fs::path folder = usual.parent_path() / fmt::format("{}-{}", md5Hex(name), attempt);
        createDirectories(folder.native());
        localPath = folder / usual.filename();
    }
    // Claimed at once, so later downloads of the same run see it. Names are not taken out of their
    // former places, which stay reserved for them.
    m_namesByLocalPath[localPath].insert(names.begin(), names.end());
    return localPath;
}

} // namespace zolta
