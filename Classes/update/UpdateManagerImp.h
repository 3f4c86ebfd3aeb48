/// The update manager: the record of the downloaded files, and the worker that brings them up to date.
#pragma once

#include "Classes/update/FileList.h"
#include "Classes/update/UpdateManager.h"
#include "platform/http/HttpGet.h"

#include <condition_variable>
#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <thread>

namespace zolta {

/// Reads, decrypts and parses the local list. One that cannot be read, or that is beyond the bounds, gives an empty
/// list, whose files are then fetched anew.
FileList readLocalList();

class UpdateManagerImp final : public UpdateManager {
public:
    /// Gives the local list; called on a thread of the manager's.
    using ListReader = std::function<FileList()>;

    explicit UpdateManagerImp(engine::HttpTimeouts timeouts = {}, ListReader readList = readLocalList);
    ~UpdateManagerImp();
    UpdateManagerImp(const UpdateManagerImp&) = delete;
    UpdateManagerImp& operator=(const UpdateManagerImp&) = delete;

    bool checkVersion(std::string_view baseUrl, int deviceType, int gc, int platform, int market) override;
    int progress() const override;
    UM_STATE state() const override;
    UM_ERROR error() const override;
    std::string pathForName(std::string_view name) const override;
    std::string rootPath() const override;
    std::string upgradeUrl() const override;
    void clean() override;
    std::string currentVersion() const override;
    std::string getInuseVersion() const override;
    bool hasBigChange(std::string_view version) const override;
    bool isListRead() const override;
    /// Stops the check and the download, and waits for them. Names are still looked up afterwards.
    void stopWork();

private:
    /// Called with no loader running.
    void loadLocal();
    void stopThreads();
    /// Waits while the list is being read.
    std::shared_ptr<const FileList> getLocalList() const;
    void setLocalList(FileList list);
    void setProgress(int progress);
    void setState(UM_STATE state, UM_ERROR error = UM_ERROR::None);
    bool isRunning() const;

    // On the worker.
    void runCheck(const std::string& url, const std::stop_token& stop);
    UM_ERROR checkRemoteUrl(const std::string& url, const std::stop_token& stop);
    void record(const FileList& downloaded);

    const engine::HttpTimeouts m_timeouts;
    const ListReader m_readList;

    mutable std::mutex m_mutex; ///< Guards the five values below, and is never held for long.
    mutable std::condition_variable m_listRead;
    /// Null while the list is being read. Then replaced as a whole and never changed, so a path lookup does not wait
    /// while the worker digests files.
    std::shared_ptr<const FileList> m_localList;
    std::string m_upgradeUrl;
    int m_progress = 0;
    UM_STATE m_state = UM_STATE::Idle;
    UM_ERROR m_error = UM_ERROR::None;

    std::mutex m_workerMutex; ///< Held while the worker is started or stopped.
    /// Ready once the local list has been read and checked against the disk; each check waits for it first.
    std::shared_future<void> m_settled;
    std::jthread m_loader;
    std::jthread m_worker;
};

} // namespace zolta
