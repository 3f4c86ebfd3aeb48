/// Puts downloaded files in their places under the update root.
#pragma once

#include "Classes/data/TemporaryFile.h"
#include "Classes/update/FileList.h"

#include <map>
#include <set>
#include <stop_token>
#include <string>
#include <vector>

namespace zolta {

using FileNames = std::set<std::string>;

/// The usual place of a resource, relative to the update root: a two-letter bucket taken from the digest of its name
/// (which this creates), then the name's last part. No other part of the name ever reaches the disk.
std::string hexPath(std::string_view name);
/// Makes a folder in the update root. False for an empty or absolute name.
bool createDirectories(std::string_view name);
bool isZip(const std::string& path);
/// Replaces `destination`. False, with the source left in place, when the two are one or the move fails.
bool moveFile(const std::string& source, const std::string& destination, bool removeSource);

/// Everything is first staged beside its place and only then committed, so a download that turns out to be broken
/// leaves all files in use untouched. What was not committed is deleted at the end.
class Installer {
public:
    /// `installed` tells which places are taken.
    explicit Installer(const FileList& installed);

    /// Stages what one address delivered: the entries of an archive that are among `names`, or else the file itself,
    /// which then stands for all the names.
    bool stage(const std::string& download, const FileNames& names, const std::stop_token& stop);
    /// Moves the staged files into place and records their local paths in `list`.
    bool commit(FileList& list);

private:
    struct StagedFile {
        TemporaryFile file;
        std::string localPath;
        FileNames names;
    };

    bool expandZip(const std::string& zipPath, const FileNames& names, const std::stop_token& stop);
    /// The path to which the content of `names` is to be written; "" when they can have no place.
    std::string reserve(const FileNames& names);
    std::string claimLocalPath(const FileNames& names);

    const std::string m_root;
    std::map<std::string, FileNames> m_namesByLocalPath;
    std::vector<StagedFile> m_staged;
};

} // namespace zolta
