#include "Classes/update/FileList.h"

#include "Classes/update/DownloadList.h"
#include "Classes/update/HexDigest.h"
#include "platform/core/Log.h"
#include "platform/core/Numbers.h"

#include <optional>
#include <strings.h>
#include <sys/stat.h>
#include <unistd.h>

namespace zolta {
namespace {

bool isLocalListPath(const std::string& path) {
    constexpr std::string_view kSuffix = ".hum";
    return path.size() > kSuffix.size() && ::strcasecmp(&path[path.size() - kSuffix.size()], kSuffix.data()) == 0;
}

std::optional<std::int64_t> sizeOfFile(const std::string& path) {
    struct stat status {};
    if (::stat(path.c_str(), &status) != 0) {
        engine::log("Cannot stat file {}", path);
        return std::nullopt;
    }
    return status.st_size;
}

bool isIntact(const FileList::FileInfo& info, const std::string& path) {
    if (path.empty()) {
        engine::log("No such file {}", path);
        return false;
    }
    const auto size = sizeOfFile(path);
    if (!size) {
        return false;
    }
    bool intact = true;
    if (*size != info.size) {
        engine::log("Incorrect size. {}", path);
        intact = false;
    }
    if (info.critic != 0 && fileMd5Hex(path) != info.md52) {
        engine::log("Incorrect md5. {}", info.md52);
        intact = false;
    }
    return intact;
}

template <typename Map>
typename Map::mapped_type* insertNew(Map& map, const std::string& name, const typename Map::mapped_type& value) {
    const auto [entry, isNew] = map.try_emplace(name, value);
    return isNew ? &entry->second : nullptr;
}

} // namespace

bool FileList::FileInfo::isSame(const FileInfo& other) const {
    return md51 == other.md51 && ver == other.ver && size == other.size && (critic == 0 || md52 == other.md52);
}

bool FileList::FileInfo::adjustInfo(const std::string& path) {
    if (path.empty()) {
        engine::log("No such file[{}] {}", name, path);
        return false;
    }
    const auto fileSize = sizeOfFile(path);
    if (!fileSize) {
        return false;
    }
    size = engine::toInt(*fileSize);
    md51 = md5Hex(name);
    engine::log("file name {} <= {}", md51, name);
    md52 = fileMd5Hex(path);
    engine::log("file md5 {} <= {}", md52, path);
    return true;
}

FileList::FileList(const std::string& path) {
    if (isLocalListPath(path)) {
        load(path);
    } else if (!path.empty()) {
        parseXml(path);
    }
}

FileList::FileInfo* FileList::setFileInfo(const std::string& name, const FileInfo& info) {
    return insertNew(m_files, name, info);
}

FileList::UrlInfo* FileList::setUrlInfo(const std::string& name, const UrlInfo& info) {
    return insertNew(m_urls, name, info);
}

const FileList::UrlInfo* FileList::getUrlInfo(std::string_view name) const {
    const auto url = m_urls.find(name);
    return url != m_urls.end() ? &url->second : nullptr;
}

bool FileList::hasSameFile(const FileInfo& info) const {
    const auto file = m_files.find(info.name);
    return file != m_files.end() && file->second.isSame(info);
}

void FileList::clear() {
    m_files.clear();
    m_urls.clear();
}

void FileList::setLocal(std::string_view name, std::string_view localPath) {
    if (const auto file = m_files.find(name); file != m_files.end()) {
        file->second.localPath = localPath;
        engine::log(" zolta update manager: localpath for name[{}]: {}", name, localPath);
    }
}

std::string FileList::getLocal(std::string_view name) const {
    const auto file = m_files.find(name);
    return file != m_files.end() ? file->second.localPath : std::string();
}

std::string FileList::pathForName(std::string_view name) const {
    const std::string localPath = getLocal(name);
    if (m_rootPath.empty() || name.starts_with('/') || localPath.empty()) {
        return {};
    }
    const std::string path = m_rootPath + localPath;
    return ::access(path.c_str(), R_OK) == 0 ? path : std::string();
}

int FileList::validation(const std::stop_token& stop) {
    const auto isInvalid = [&](const auto& file) {
        return !stop.stop_requested() && !isIntact(file.second, pathForName(file.first));
    };
    return static_cast<int>(std::erase_if(m_files, isInvalid));
}

void FileList::adjustAllInfo() {
    for (auto& [name, info] : m_files) {
        info.adjustInfo(pathForName(name));
    }
}

FileList FileList::diff(const FileList& local) const {
    FileList wanted;
    for (const auto& [name, info] : m_files) {
        if (!local.hasSameFile(info) || local.pathForName(name).empty()) {
            wanted.setFileInfo(name, info);
        }
    }
    for (const auto& [name, info] : m_urls) {
        wanted.setUrlInfo(name, info.clone());
    }
    wanted.m_sversion = m_sversion;
    wanted.m_cversion = m_cversion;
    wanted.m_url = m_url;
    return wanted;
}

void FileList::combineWith(const FileList& other) {
    for (const auto& [name, info] : other.m_files) {
        m_files.insert_or_assign(name, info);
    }
    m_sversion = other.m_sversion;
    m_cversion = other.m_cversion;
    m_url = other.m_url;
}

DownloadList FileList::searchUrls() const {
    DownloadList::Addresses addresses;
    for (const auto& [name, info] : m_files) {
        if (info.url.empty()) {
            continue;
        }
        if (addresses.contains(info.url)) {
            engine::log("More than one file stored in a single url found! {} => {}", name, info.url);
        }
        addresses[info.url].insert(name);
    }
    return DownloadList(std::move(addresses));
}

} // namespace zolta
