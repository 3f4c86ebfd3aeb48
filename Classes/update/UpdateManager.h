/// Keeps the downloadable resources current, and tells path resolution where a downloaded copy lies.
#pragma once

#include <string>
#include <string_view>

namespace zolta {

enum class UM_STATE {
    Failed = -1, ///< See `UpdateManager::error`.
    Done = 0,    ///< The resources are current.
    Checking = 1,
    Downloading = 2,
    Idle = 5,
};

enum class UM_ERROR {
    None = 0,
    BadList = 2,  ///< The remote list could not be read or parsed.
    Download = 4, ///< The remote list or a file could not be fetched or installed.
    Version = 5,  ///< The big version differs (see `upgradeUrl`), or the list's format is not supported.
    Other = 6,
};

/// A check runs on a worker thread; every operation may be called from any thread.
class UpdateManager {
public:
    /// The first call starts reading the list of downloaded files from the writable path. It lasts as long as the
    /// process and answers lookups to the end; at exit its check and download are stopped.
    static UpdateManager* sharedInstance();

    /// Starts a check, which downloads whatever differs. On true the state is already `Checking`. False while another
    /// check runs (nothing changes), and when the query is too long to encode (`Failed`, `Other`).
    virtual bool checkVersion(std::string_view baseUrl, int deviceType, int gc, int platform, int market) = 0;
    /// 0 to 100; keeps its value until the next download reports.
    virtual int progress() const = 0;
    virtual UM_STATE state() const = 0;
    virtual UM_ERROR error() const = 0;

    /// Whether the list of downloaded files has been read. Until then, which is a while for a large list, the paths and
    /// versions below wait for it.
    virtual bool isListRead() const = 0;
    /// The full path of the readable downloaded copy of a resource, or "".
    virtual std::string pathForName(std::string_view name) const = 0;
    /// The folder of the downloads, ending in "/".
    virtual std::string rootPath() const = 0;
    /// Where a new build of the application can be had, once a check has found another big version.
    virtual std::string upgradeUrl() const = 0;

    /// Ends a running check, goes back to `Idle` and starts reading the list of downloaded files afresh.
    virtual void clean() = 0;

    /// The resource version of the downloaded files.
    virtual std::string currentVersion() const = 0;
    /// The resource version to report to the game server: the downloaded one if it supersedes the bundle's.
    virtual std::string getInuseVersion() const = 0;
    /// Whether the big or the mid part of `version` differs from `currentVersion`.
    virtual bool hasBigChange(std::string_view version) const = 0;

protected:
    ~UpdateManager() = default;
};

} // namespace zolta
