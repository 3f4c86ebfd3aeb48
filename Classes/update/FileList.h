/// A list of downloadable files: the one that the update server offers, or the record of what was downloaded.
#pragma once

#include <cstdint>
#include <exception>
#include <functional>
#include <limits>
#include <map>
#include <stop_token>
#include <string>
#include <string_view>

namespace zolta {

class DownloadList;

/// The remote list cannot be read, or is not well-formed.
class XmlParseError : public std::exception {};
/// The remote list has a format version that this build does not know.
class UMVerError : public std::exception {};

/// How large a list, and how many entries in it, are taken before the list is refused.
struct ListLimits {
    std::int64_t bytes = std::numeric_limits<std::int64_t>::max();
    std::size_t entries = std::numeric_limits<std::size_t>::max();
};

/// A plain value without a lock. docs/resource-update.md describes its two file formats.
class FileList {
public:
    struct FileInfo {
        std::string name;      ///< The resource name that the game asks for.
        std::string localPath; ///< Of the downloaded copy, relative to the update root; empty when there is none.
        std::string url;       ///< The name of the address entry that delivers the file.
        std::string md51;      ///< The digest of the name.
        std::string md52;      ///< The digest of the content.
        std::string ver;
        std::int32_t size = 0;
        std::int32_t critic = 0; ///< Non-zero: the content's digest counts too.

        /// To be called on the local entry, whose `critic` decides.
        bool isSame(const FileInfo& other) const;
        /// Takes size and digests from the copy at `path`; false, and no change, when there is none.
        bool adjustInfo(const std::string& path);

        bool operator==(const FileInfo&) const = default;
    };

    struct UrlInfo {
        std::string addr;
        std::string addr2; ///< Tried once when `addr` fails; may be empty.
        std::string name;
        std::string ver;
        std::int32_t size = 0;

        /// A copy without the second address.
        UrlInfo clone() const { return {addr, {}, name, ver, size}; }
    };

    using Files = std::map<std::string, FileInfo, std::less<>>;

    /// Of both file formats.
    static constexpr std::string_view kFormatVersion = "1.0.0";

    FileList() = default;
    /// Loads a ".hum" file (a missing or damaged one gives an empty list); parses any other as XML, which may throw.
    explicit FileList(const std::string& path);

    const std::string& getPath() const { return m_path; }
    const std::string& getUrl() const { return m_url; }
    void setUrl(std::string_view url) { m_url = url; }
    const std::string& getSVersion() const { return m_sversion; }
    void setSVersion(std::string_view version) { m_sversion = version; }
    const std::string& getCVersion() const { return m_cversion; }
    void setCVersion(std::string_view version) { m_cversion = version; }
    const std::string& getUpgradeUrl() const { return m_upgradeUrl; }
    void setUpgradeUrl(std::string_view url) { m_upgradeUrl = url; }

    const Files& getFileList() const { return m_files; }
    /// Both return the list's entry, or null when the name is taken: the earlier entry then stays.
    FileInfo* setFileInfo(const std::string& name, const FileInfo& info);
    UrlInfo* setUrlInfo(const std::string& name, const UrlInfo& info);
    const UrlInfo* getUrlInfo(std::string_view name) const;
    bool hasSameFile(const FileInfo& info) const;
    /// Drops all entries; versions and addresses of the list itself stay.
    void clear();

    /// The folder, ending in "/", that local paths are relative to. Without one no name has a copy.
    void setRootPath(std::string_view root) { m_rootPath = root; }
    const std::string& getRootPath() const { return m_rootPath; }
    void setLocal(std::string_view name, std::string_view localPath);
    std::string getLocal(std::string_view name) const;
    /// The full path of the readable copy of a file, or "".
    std::string pathForName(std::string_view name) const;

    /// Drops the entries whose copy is gone or damaged, and returns their number. A stop leaves the rest unlooked at.
    int validation(const std::stop_token& stop = {});
    void adjustAllInfo();
    /// Called on the remote list: the files that `local` lacks or holds in another version, with all addresses.
    FileList diff(const FileList& local) const;
    /// Takes the files and versions of `other`. Files that it does not name stay.
    void combineWith(const FileList& other);
    /// The files, grouped by the address that delivers them.
    DownloadList searchUrls() const;

    /// Replaces the file in one step.
    bool save(const std::string& path) const;
    /// On false the list is unchanged.
    bool load(const std::string& path, const ListLimits& limits = {});
    /// Throws `XmlParseError` or `UMVerError`. The size of the file is bounded where it is downloaded.
    void parseXml(const std::string& path, std::size_t maxEntries = std::numeric_limits<std::size_t>::max());

private:
    std::string m_path;
    std::string m_rootPath;
    std::string m_url;
    std::string m_sversion = "1.0.0";
    std::string m_cversion = "1.0.0";
    std::string m_upgradeUrl;
    Files m_files;
    std::map<std::string, UrlInfo, std::less<>> m_urls;
};

} // namespace zolta
