#include "Classes/update/DownloadList.h"

#include "platform/core/Log.h"

#include <algorithm>

namespace zolta {
namespace {

constexpr float kProgressPeriod = 0.5f;
constexpr int kComplete = 100;

int percentage(std::int64_t bytes, std::int64_t total) {
    return total < 1 ? 0 : static_cast<int>(std::min<std::int64_t>(bytes * kComplete / total, kComplete - 1));
}

} // namespace

bool DownloadList::download(FileList& list, const FileList& installed, const std::function<void(int)>& setProgress,
                            const DownloadOptions& options) const {
    std::map<std::string, TemporaryFile> downloads;
    HTTPDownload batch(options);
    std::int64_t expectedBytes = 0;
    for (const auto& [address, names] : m_addresses) {
        if (const FileList::UrlInfo* url = list.getUrlInfo(address)) {
            const std::string path = tempPathForUrl(url->addr);
            downloads.emplace(address, path);
            batch.addUrl(url->addr, path);
            expectedBytes += url->size;
        }
    }

    batch.get();
    while (!batch.wait(kProgressPeriod)) {
        setProgress(percentage(batch.size(), expectedBytes));
    }
    if (batch.state() != HTTPDownload::HD_STATE::Done) {
        return false;
    }

    Installer installer(installed);
    for (const auto& [address, file] : downloads) {
        if (!installer.stage(file.getPath(), m_addresses.at(address), options.stop)) {
            engine::logError("The download \"{}\" cannot be installed", address);
            return false;
        }
    }
    if (options.stop.stop_requested() || !installer.commit(list)) {
        return false;
    }
    setProgress(kComplete);
    return true;
}

} // namespace zolta
