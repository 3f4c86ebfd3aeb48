/// Fetches a batch of URLs into files, one after another, on a thread of its own.
#pragma once

#include "Classes/update/FileList.h"
#include "platform/http/HttpGet.h"

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <stop_token>
#include <thread>
#include <vector>

namespace zolta {

struct DownloadOptions {
    engine::HttpTimeouts timeouts;
    std::stop_token stop; ///< Lets another thread cancel the batch while its owner waits for it.
    /// A transfer that brings more fails as soon as it does; 0 for no limit.
    std::int64_t maxBytes = 0;
};

/// A fresh path directly in the update root, whose name ends like the URL.
std::string tempPathForUrl(std::string_view url);

/// Serves one batch: add the entries, `get`, `wait`. Only `state` and `size` are for other threads than the owner's.
class HTTPDownload {
public:
    enum class HD_STATE { Done = 0, Running = 1, Failed = 2, NotStarted = 3 };

    explicit HTTPDownload(DownloadOptions options = {});
    ~HTTPDownload();

    /// Fetches one URL into a temporary file, which the caller deletes, and returns its path; "" on failure.
    /// `isTooLarge`, if given, tells whether the failure was that the file went beyond the options' limit.
    static std::string sync_downloadFromUrl(std::string_view url, const DownloadOptions& options = {},
                                            bool* isTooLarge = nullptr);

    /// Without a destination the file gets a temporary path.
    void addUrl(std::string_view url, std::string_view destination = {});
    void addUrl(const FileList::UrlInfo& url, std::string_view destination = {});
    /// Of the first entry that has `url` as either of its addresses; "" when there is none.
    std::string getDestination(std::string_view url) const;

    /// Starts the batch. It stops at the first entry that cannot be fetched and written, and is then `Failed`.
    void get();
    /// True once the batch has ended; false when `seconds` pass first.
    bool wait(float seconds);
    /// Returns after the thread has ended. Unless every entry was fetched, the state is `Failed`.
    void cancel();

    HD_STATE state() const;
    /// The bytes written so far.
    std::int64_t size() const { return m_size; }
    /// Whether a transfer failed for bringing more than the options allow.
    bool isTooLarge() const { return m_isTooLarge; }

private:
    enum class TransferResult { Success = 0, BadStatus = 22, Broken = 89 };

    struct Entry {
        FileList::UrlInfo url;
        std::string destination;
    };

    void routine();
    bool fetch(const Entry& entry);
    TransferResult download(const std::string& url, const std::string& destination);
    void setState(HD_STATE state);

    const DownloadOptions m_options;
    std::vector<Entry> m_entries;
    std::atomic<std::int64_t> m_size = 0;
    std::atomic<bool> m_isTooLarge = false;
    mutable std::mutex m_mutex;
    std::condition_variable m_stateChanged;
    HD_STATE m_state = HD_STATE::NotStarted;
    std::stop_source m_cancel;
    std::thread m_worker;
};

} // namespace zolta
