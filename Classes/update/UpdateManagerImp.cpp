#include "Classes/update/UpdateManagerImp.h"

#include "Classes/update/CheckUrl.h"
#include "Classes/update/DownloadList.h"
#include "Classes/update/Leftovers.h"
#include "Classes/update/TriVersion.h"
#include "Classes/update/UpdateHelpers.h"
#include "platform/core/BackgroundWork.h"
#include "platform/core/Log.h"
#include "platform/core/Numbers.h"
#include "platform/files/Configuration.h"

#include <cstdlib>
#include <future>

namespace zolta {
namespace {

using Order = TriVersion::Order;

// A real game lists a few thousand files, some 300 bytes of XML each. Lists beyond these are refused: reading one at
// the limits takes a fraction of a second and some tens of megabytes, where an unbounded one took the memory and the
// time of every later start.
constexpr engine::Setting kMaxListBytes{"update.maxListBytes", "33554432"};
constexpr engine::Setting kMaxListEntries{"update.maxListEntries", "100000"};

/// A bound that is no positive number is a mistake in the settings, which must not refuse every update: the default.
int positiveSetting(const engine::Setting& setting) {
    const int value = engine::parseInt(engine::Configuration::getInstance().get(setting));
    return value > 0 ? value : engine::parseInt(setting.defaultValue);
}

ListLimits listLimits() {
    return {.bytes = positiveSetting(kMaxListBytes),
            .entries = static_cast<std::size_t>(positiveSetting(kMaxListEntries))};
}

std::string localListPath() {
    return Helper_getPathForName("local_filelist.hum");
}

/// Downloads are of no use once the application itself ships resources that are as new.
void checkBundleVersion(FileList& local, const std::string& bundle) {
    if (bundle.empty() || TriVersion(local.getCVersion()).isNewerThan(TriVersion(bundle))) {
        engine::log("BundleVersion is {}, Release version is {}", bundle, local.getCVersion());
    } else {
        engine::log("Clear cache. BundleVersion is {}, Release version is {}", bundle, local.getCVersion());
        local.clear();
    }
}

std::optional<FileList> fetchRemoteList(const std::string& url, DownloadOptions options) {
    const ListLimits limits = listLimits();
    options.maxBytes = limits.bytes;
    bool isTooLarge = false;
    const TemporaryFile file(HTTPDownload::sync_downloadFromUrl(url, options, &isTooLarge));
    if (isTooLarge) {
        throw XmlParseError();
    }
    if (file.getPath().empty()) {
        return std::nullopt;
    }
    FileList remote;
    remote.parseXml(file.getPath(), limits.entries);
    remote.setUrl(url);
    return remote;
}

} // namespace

FileList readLocalList() {
    FileList local;
    local.load(localListPath(), listLimits());
    return local;
}

UpdateManager* UpdateManager::sharedInstance() {
    // Never destroyed, since the texture thread may still look a file up while the process exits. Its own threads do
    // not run on then: they are stopped where the destructor of a static made now would run.
    static UpdateManagerImp* const instance = [] {
        auto* made = new UpdateManagerImp;
        std::atexit([] { instance->stopWork(); });
        return made;
    }();
    return instance;
}

UpdateManagerImp::UpdateManagerImp(engine::HttpTimeouts timeouts, ListReader readList)
    : m_timeouts(timeouts), m_readList(std::move(readList)) {
    loadLocal();
}

UpdateManagerImp::~UpdateManagerImp() {
    stopWork();
}

void UpdateManagerImp::stopWork() {
    const std::scoped_lock lock(m_workerMutex);
    stopThreads();
}

bool UpdateManagerImp::checkVersion(std::string_view baseUrl, int deviceType, int gc, int platform, int market) {
    const std::scoped_lock lock(m_workerMutex);
    if (isRunning()) {
        return false;
    }
    const auto url = makeCheckUrl(baseUrl, deviceType, gc, platform, market, Helper_getDeviceID());
    if (!url) {
        setState(UM_STATE::Failed, UM_ERROR::Other);
        return false;
    }
    setState(UM_STATE::Checking);
    m_worker = std::jthread(
        [this, url = *url, settled = m_settled, work = engine::BackgroundWork()](const std::stop_token& stop) {
            settled.wait();
            if (!stop.stop_requested()) {
                runCheck(url, stop);
            }
        });
    return true;
}

void UpdateManagerImp::clean() {
    const std::scoped_lock lock(m_workerMutex);
    if (m_worker.joinable() && !isRunning()) {
        engine::log("upgradeThread was already finished");
    }
    stopThreads();
    setState(UM_STATE::Idle);
    loadLocal();
}

/// Both hear of the stop before either is joined, since a check may be waiting for the loader.
void UpdateManagerImp::stopThreads() {
    m_worker.request_stop();
    m_loader.request_stop();
    m_worker = {};
    m_loader = {};
}

int UpdateManagerImp::progress() const {
    const std::scoped_lock lock(m_mutex);
    return m_progress;
}

UM_STATE UpdateManagerImp::state() const {
    const std::scoped_lock lock(m_mutex);
    return m_state;
}

UM_ERROR UpdateManagerImp::error() const {
    const std::scoped_lock lock(m_mutex);
    return m_error;
}

std::string UpdateManagerImp::upgradeUrl() const {
    const std::scoped_lock lock(m_mutex);
    return m_upgradeUrl;
}

std::string UpdateManagerImp::pathForName(std::string_view name) const {
    return getLocalList()->pathForName(name);
}

std::string UpdateManagerImp::rootPath() const {
    return getLocalList()->getRootPath();
}

std::string UpdateManagerImp::currentVersion() const {
    return getLocalList()->getCVersion();
}

std::string UpdateManagerImp::getInuseVersion() const {
    const std::string bundle = Helper_getBundleVersion();
    const std::string local = currentVersion();
    return bundle.empty() || TriVersion(local).compare(TriVersion(bundle)) == Order::Newer ? local : bundle;
}

bool UpdateManagerImp::hasBigChange(std::string_view version) const {
    return TriVersion(version).compareMiddle(TriVersion(currentVersion())) != Order::Equal;
}

bool UpdateManagerImp::isListRead() const {
    const std::scoped_lock lock(m_mutex);
    return m_localList != nullptr;
}

/// Reading a large list takes a while and looking at each of its files longer, so both run on a thread. The list
/// serves as soon as it has been read; every check waits for the look too.
void UpdateManagerImp::loadLocal() {
    std::shared_ptr<const FileList> previous;
    {
        const std::scoped_lock lock(m_mutex);
        previous.swap(m_localList);
    }
    std::promise<void> settled;
    m_settled = settled.get_future().share();
    // Joined, not only awaited, so that no thread of it is left when the manager goes.
    m_loader = std::jthread([this, previous = std::move(previous), bundle = Helper_getBundleVersion(),
                             settled = std::move(settled),
                             work = engine::BackgroundWork()](const std::stop_token& stop) mutable {
        previous.reset(); // Freeing a large list takes a while too.
        FileList local;
        try {
            local = m_readList();
        } catch (const std::exception& error) {
            engine::logError("The list of downloaded files cannot be read: {}", error.what());
        }
        local.setRootPath(Helper_getPathForName(""));
        checkBundleVersion(local, bundle);
        setLocalList(local);
        // No check of this run has started yet, so what a check left unfinished is of a run that ended.
        removeLeftovers(local.getRootPath());
        local.validation(stop);
        if (!stop.stop_requested()) {
            setLocalList(std::move(local));
        }
        settled.set_value();
    });
}

std::shared_ptr<const FileList> UpdateManagerImp::getLocalList() const {
    std::unique_lock lock(m_mutex);
    m_listRead.wait(lock, [this] { return m_localList != nullptr; });
    return m_localList;
}

void UpdateManagerImp::setLocalList(FileList list) {
    auto shared = std::make_shared<const FileList>(std::move(list));
    {
        const std::scoped_lock lock(m_mutex);
        m_localList.swap(shared);
    }
    m_listRead.notify_all();
}

void UpdateManagerImp::setProgress(int progress) {
    const std::scoped_lock lock(m_mutex);
    if (progress != m_progress) {
        engine::log("Downloading {}%", progress);
    }
    m_progress = progress;
}

void UpdateManagerImp::setState(UM_STATE state, UM_ERROR error) {
    const std::scoped_lock lock(m_mutex);
    if (state != m_state) {
        engine::log("UM State change from {} to {}", static_cast<int>(m_state), static_cast<int>(state));
    }
    if (state == UM_STATE::Failed) {
        engine::logError("UM Error {}", static_cast<int>(error));
    }
    m_state = state;
    m_error = error;
}

/// Publishing its outcome is the worker's last act, so whoever sees the outcome may start the next check at once.
bool UpdateManagerImp::isRunning() const {
    const UM_STATE now = state();
    return now == UM_STATE::Checking || now == UM_STATE::Downloading;
}

void UpdateManagerImp::runCheck(const std::string& url, const std::stop_token& stop) {
    UM_ERROR error = UM_ERROR::Other;
    try {
        error = checkRemoteUrl(url, stop);
    } catch (const XmlParseError&) {
        error = UM_ERROR::BadList;
    } catch (const UMVerError&) {
        error = UM_ERROR::Version;
    } catch (const std::exception& unexpected) {
        engine::logError("The update failed: {}", unexpected.what());
    }
    if (!stop.stop_requested()) {
        setState(error == UM_ERROR::None ? UM_STATE::Done : UM_STATE::Failed, error);
    }
}

UM_ERROR UpdateManagerImp::checkRemoteUrl(const std::string& url, const std::stop_token& stop) {
    const DownloadOptions options{m_timeouts, stop};
    const auto remote = fetchRemoteList(url, options);
    if (!remote) {
        return UM_ERROR::Download;
    }
    const auto local = getLocalList();
    if (TriVersion(local->getCVersion()).compare(TriVersion(remote->getCVersion())) == Order::BigDiffers) {
        const std::scoped_lock lock(m_mutex);
        m_upgradeUrl = remote->getUpgradeUrl();
        return UM_ERROR::Version;
    }
    FileList wanted = remote->diff(*local);
    if (wanted.getFileList().empty()) {
        engine::log("All files are up-to-date. Skip!");
        return UM_ERROR::None;
    }

    const DownloadList downloads = wanted.searchUrls();
    setState(UM_STATE::Downloading);
    if (!downloads.download(wanted, *local, std::bind_front(&UpdateManagerImp::setProgress, this), options)) {
        return UM_ERROR::Download;
    }
    record(wanted);
    return UM_ERROR::None;
}

void UpdateManagerImp::record(const FileList& downloaded) {
    FileList local = *getLocalList();
    local.combineWith(downloaded);
    local.adjustAllInfo();
    if (!local.save(localListPath())) {
        engine::logError("The list of downloaded files cannot be saved; the next start will fetch them again");
    }
    setLocalList(std::move(local));
}

} // namespace zolta
