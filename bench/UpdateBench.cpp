/*
 * Measures what an update costs in memory and time, with a test server publishing the files and
 * temporary roots receiving them. Memory is the growth of the process's peak over one check; time
 * is a ratio to a bare libcurl transfer of the same file, or to the reading of a local list.
 * Downloads are removed after each measurement, so that the next one has to fetch again. The
 * memory checks also prepare the timed ones: the content they publish last is what those fetch.
 */
#include "Classes/update/DownloadList.h"
#include "Classes/update/HexDigest.h"
#include "Classes/update/Installer.h"
#include "Classes/update/UpdateHelpers.h"
#include "Classes/update/UpdateManagerImp.h"
#include "bench/Bench.h"
#include "platform/core/BackgroundWork.h"
#include "tests/support/Eventually.h"
#include "tests/support/TempRoots.h"
#include "tests/support/UpdateServer.h"

#include <curl/curl.h>
#include <fmt/format.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <optional>

namespace {

constexpr std::size_t kMegabyte = std::size_t{1} << 20;
constexpr std::size_t kDownloadSize = 64 * kMegabyte;
constexpr int kRounds = 9;

// Throwing keeps a step that failed early from being measured as a fast one.
void require(bool condition, const char* what) {
    if (!condition) {
        throw std::runtime_error(what);
    }
}

// A folder that is already gone is no error to `remove_all`, so this may run when nothing was
// downloaded.
void removeDownloads() {
    std::filesystem::remove_all(zolta::Helper_getPathForName(""));
}

// The baseline for the ratios. With no write function set, libcurl writes the body straight to the
// `FILE*` given as its write data.
std::string bareFetch(const std::string& url) {
    std::string path = zolta::Helper_getPathForName("bare");
    std::FILE* file = std::fopen(path.c_str(), "wb");
    CURL* curl = curl_easy_init();
    curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, file);
    require(file && curl_easy_perform(curl) == CURLE_OK, "the bare fetch failed");
    curl_easy_cleanup(curl);
    // Closing flushes the last buffered bytes, so the file is complete by the time a caller hashes
    // it.
    std::fclose(file);
    return path;
}

// Downloads without a manager. The file entry names its address by a key, `address`, under which
// the second call registers the real URL.
void install(const std::string& url) {
    zolta::FileList list;
    list.setFileInfo("big", {.name = "big", .url = "address"});
    list.setUrlInfo("address", {.addr = url});
    require(list.searchUrls().download(list, {}, [](int) {}), "the download failed");
}

// `checkVersion` does not hand back the finished update, so this polls until the file has a path.
// The manager lives for this one check only.
void wholeCheck(const std::string& checkUrl) {
    zolta::UpdateManagerImp manager;
    manager.checkVersion(checkUrl, 1, 110, 0, 0);
    require(test::eventually([&] { return !manager.pathForName("big").empty(); }), "the update failed");
}

/// The kernel's high-water mark of resident memory, which this also resets.
double takePeakMegabytes() {
    std::ifstream status("/proc/self/status");
    std::string word;
    // Stops just after the label, so that the next token is the figure in kilobytes. Without the
    // label the stream has failed by then, and the extraction below fails too.
    while (status >> word && word != "VmHWM:") {
    }
    double kilobytes = 0;
    require(static_cast<bool>(status >> kilobytes), "the peak of memory is unknown");
    // On Linux, writing 5 here lowers the peak to the memory resident now, so the next call tells
    // the peak since this one.
    std::ofstream("/proc/self/clear_refs") << "5";
    return kilobytes / 1024;
}

double peakGrowthOfCheck(test::UpdateServer& server, const std::string& path, std::size_t size) {
    // Published before the baseline is taken, so that building the content does not count as
    // growth.
    server.publish({"1.1.0", {{path, {{"big", std::string(size, 'x')}}}}});
    // This call is made for its reset alone. The next one then reads a peak close to present use,
    // not one left by earlier work.
    takePeakMegabytes();
    const double before = takePeakMegabytes();
    wholeCheck(server.checkUrl());
    removeDownloads();
    return takePeakMegabytes() - before;
}

/// A local list at the default bounds: 100,000 entries, some 15 MB.
void saveListAtTheBounds() {
    zolta::FileList list;
    // Entry 123, for instance, is `ui/cards/card_000123_large.png` in `pack23`: the names are
    // unique, while the addresses repeat after 50.
    for (int i = 0; i < 100'000; ++i) {
        const std::string name = fmt::format("ui/cards/card_{:06}_large.png", i);
        list.setFileInfo(name, {.name = name,
                                .localPath = zolta::hexPath(name),
                                .url = fmt::format("pack{}", i % 50),
                                .md51 = zolta::md5Hex(name),
                                .md52 = zolta::md5Hex(name + "content"),
                                .ver = "3",
                                .size = 4096,
                                .critic = 1});
    }
    require(list.save(zolta::Helper_getPathForName("local_filelist.hum")), "the list cannot be saved");
}

/// How long the thread that starts the manager and cleans it is held, and how long the list takes to be read.
void reportListLoading() {
    saveListAtTheBounds();
    using Clock = std::chrono::steady_clock;
    const auto seconds = [](Clock::duration duration) { return std::chrono::duration<double>(duration).count(); };
    // The worst hold is set against the best reading, which makes the ratio the strictest that the
    // three runs allow. 1e9 seconds is only a start that a real reading undercuts.
    double longestHold = 0;
    double shortestRead = 1e9;
    // Optional, so that construction can be timed and destruction can come before the files are
    // removed.
    std::optional<zolta::UpdateManagerImp> manager;
    // Cleaning while the files are being looked at, as well as after.
    const auto loadWith = [&](const std::function<void()>& start) {
        // Both times count from here: the hold until `start` returns, the reading until the list
        // is there, so the reading includes the hold.
        const auto begin = Clock::now();
        start();
        longestHold = std::max(longestHold, seconds(Clock::now() - begin));
        require(test::eventually([&] { return manager->isListRead(); }), "the list is never read");
        shortestRead = std::min(shortestRead, seconds(Clock::now() - begin));
    };
    loadWith([&] { manager.emplace(); });
    loadWith([&] { manager->clean(); });
    // Once no background work is pending, the last run shows a clean that has no look at the files
    // to wait for.
    require(test::eventually([] { return !engine::BackgroundWork::isPending(); }), "the files are never looked at");
    loadWith([&] { manager->clean(); });
    manager.reset();
    removeDownloads();
    bench::note("update: ms to read a local list at the bounds, on a thread", shortestRead * 1000);
    bench::note("update: ms that the starting or cleaning thread is held meanwhile", longestHold * 1000);
    // Cleaning during the look waits for the loader to free its copy of the list, some 5% of the reading.
    bench::report("update: that hold / the reading of the list", longestHold / shortestRead, 0.1);
}

} // namespace

void bench::run() {
    const test::TempRoots roots;
    test::UpdateServer server;
    peakGrowthOfCheck(server, "/big", kMegabyte); // What libraries and threads take once is not growth.
    report("update: MB more memory for a 64 MB zip", peakGrowthOfCheck(server, "/big.zip", kDownloadSize), 8);
    report("update: MB more memory for a 64 MB file", peakGrowthOfCheck(server, "/big", kDownloadSize), 8);

    // The last check published 64 MB under this path, so both sides of the ratios below transfer
    // that file.
    const std::string url = server.url("/big");
    // The removal is timed on both sides alike. `work` is captured by copy, because the returned
    // function outlives the parameter.
    const auto cleanly = [](auto work) {
        return [work] {
            work();
            removeDownloads();
        };
    };
    report("update: 64 MB installed / bare fetch",
           timeRatio(cleanly([&] { install(url); }), cleanly([&] { bareFetch(url); }), kRounds), 2);
    // A whole check also records the file's MD5, which takes longer than a transfer over loopback.
    report("update: whole check / bare fetch and MD5",
           timeRatio(cleanly([&] { wholeCheck(server.checkUrl()); }),
                     cleanly([&] { zolta::fileMd5Hex(bareFetch(url)); }), kRounds),
           2);
    reportListLoading();
}
