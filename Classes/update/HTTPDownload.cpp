#include "Classes/update/HTTPDownload.h"

#include "Classes/update/UpdateHelpers.h"
#include "platform/core/Clock.h"
#include "platform/core/Log.h"

#include <algorithm>
#include <cstdio>
#include <fstream>

namespace zolta {

std::string tempPathForUrl(std::string_view url) {
    constexpr std::size_t kMaxNameLength = 249;
    constexpr std::int64_t kMicrosecondsPerSecond = 1'000'000;
    // A serial number, not a random one: drawing from the game's generator on this thread would disturb its sequence.
    static std::atomic<unsigned> serial = 0;

    const std::int64_t now = engine::Clock::now().count();
    const std::string_view suffix = url.substr(std::min(url.rfind('.'), url.size()));
    std::string name =
        fmt::format("{}-{}-{}{}", now / kMicrosecondsPerSecond, now % kMicrosecondsPerSecond, ++serial, suffix);
    std::replace(name.begin(), name.end(), '/', '_');
    return Helper_getPathForName(name.substr(0, kMaxNameLength));
}

HTTPDownload::HTTPDownload(DownloadOptions options) : m_options(std::move(options)) {
    engine::log("HTTPDownload::init");
}

HTTPDownload::~HTTPDownload() {
    cancel();
    engine::log("HTTPDownload::~HTTPDownload");
    engine::log("HTTPDownload::~HTTPDownload destroy mutex");
}

std::string HTTPDownload::sync_downloadFromUrl(std::string_view url, const DownloadOptions& options, bool* isTooLarge) {
    std::string path = tempPathForUrl(url);
    HTTPDownload batch(options);
    batch.addUrl(url, path);
    batch.get();
    while (!batch.wait(1)) {
    }
    if (isTooLarge) {
        *isTooLarge = batch.isTooLarge();
    }
    if (batch.state() != HD_STATE::Done) {
        std::remove(path.c_str());
        return {};
    }
    return path;
}

void HTTPDownload::addUrl(std::string_view url, std::string_view destination) {
    addUrl(FileList::UrlInfo{.addr = std::string(url)}, destination);
}

void HTTPDownload::addUrl(const FileList::UrlInfo& url, std::string_view destination) {
    m_entries.push_back({url, destination.empty() ? tempPathForUrl(url.addr) : std::string(destination)});
}

std::string HTTPDownload::getDestination(std::string_view url) const {
    for (const Entry& entry : m_entries) {
        if (!url.empty() && (entry.url.addr == url || entry.url.addr2 == url)) {
            return entry.destination;
        }
    }
    return {};
}

void HTTPDownload::get() {
    if (ENGINE_CHECK(state() == HD_STATE::NotStarted, "a batch runs only once")) {
        setState(HD_STATE::Running);
        m_worker = std::thread(&HTTPDownload::routine, this);
    }
}

bool HTTPDownload::wait(float seconds) {
    std::unique_lock lock(m_mutex);
    return m_stateChanged.wait_for(lock, std::chrono::duration<double>(seconds),
                                   [this] { return m_state == HD_STATE::Done || m_state == HD_STATE::Failed; });
}

void HTTPDownload::cancel() {
    m_cancel.request_stop();
    if (m_worker.joinable()) {
        engine::log("upgradeThread {}", state() == HD_STATE::Running ? "is canceling" : "was already finished");
        m_worker.join();
    }
}

HTTPDownload::HD_STATE HTTPDownload::state() const {
    const std::scoped_lock lock(m_mutex);
    return m_state;
}

void HTTPDownload::setState(HD_STATE state) {
    const std::scoped_lock lock(m_mutex);
    m_state = state;
    m_stateChanged.notify_all();
}

void HTTPDownload::routine() {
    const std::stop_callback forwardStop(m_options.stop, [this] { m_cancel.request_stop(); });
    bool hasAll = false;
    try {
        hasAll = std::all_of(m_entries.begin(), m_entries.end(), [this](const Entry& entry) { return fetch(entry); });
    } catch (const std::exception& error) {
        engine::logError("The download failed: {}", error.what());
    }
    setState(hasAll ? HD_STATE::Done : HD_STATE::Failed);
}

bool HTTPDownload::fetch(const Entry& entry) {
    engine::log("downloading {} to {}", entry.url.addr, entry.destination);
    const auto tryAddress = [&](const std::string& url) {
        if (url.empty() || m_cancel.stop_requested()) {
            return false;
        }
        const TransferResult result = download(url, entry.destination);
        if (result != TransferResult::Success) {
            engine::log("downloading {} failed with result {}", url, static_cast<int>(result));
        }
        return result == TransferResult::Success;
    };
    return tryAddress(entry.url.addr) || tryAddress(entry.url.addr2);
}

HTTPDownload::TransferResult HTTPDownload::download(const std::string& url, const std::string& destination) {
    std::ofstream file(destination, std::ios::binary | std::ios::trunc);
    if (!file) {
        return TransferResult::Broken;
    }
    const auto write = [&](std::string_view piece) {
        if (m_options.maxBytes > 0 && m_size + std::ssize(piece) > m_options.maxBytes) {
            engine::logError("{} brings more than {} bytes", url, m_options.maxBytes);
            m_isTooLarge = true;
            return false;
        }
        if (m_cancel.stop_requested() || !file.write(piece.data(), std::ssize(piece))) {
            return false;
        }
        m_size += std::ssize(piece);
        return true;
    };
    const engine::HttpOutcome outcome = engine::httpGet(url, write, m_cancel.get_token(), m_options.timeouts);
    file.close();
    if (!file || !outcome.isComplete) {
        return TransferResult::Broken;
    }
    return outcome.succeeded() ? TransferResult::Success : TransferResult::BadStatus;
}

} // namespace zolta
