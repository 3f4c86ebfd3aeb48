#include "Classes/update/DownloadList.h"
#include "Classes/update/HexDigest.h"
#include "Classes/update/UpdateHelpers.h"
#include "Classes/update/UpdateManagerImp.h"
#include "bench/Bench.h"
#include "tests/support/Eventually.h"
#include "tests/support/TempRoots.h"
#include "tests/support/UpdateServer.h"

#include <curl/curl.h>

#include <cstdio>
#include <fstream>

namespace {

constexpr std::size_t kMegabyte = std::size_t{1} << 20;
constexpr std::size_t kDownloadSize = 64 * kMegabyte;
constexpr int kRounds = 9;

void require(bool condition, const char* what) {
    if (!condition) {
        throw std::runtime_error(what);
    }
}

void removeDownloads() {
    std::filesystem::remove_all(zolta::Helper_getPathForName(""));
}

std::string bareFetch(const std::string& url) {
    std::string path = zolta::Helper_getPathForName("bare");
    std::FILE* file = std::fopen(path.c_str(), "wb");
    CURL* curl = curl_easy_init();
    curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, file);
    require(file && curl_easy_perform(curl) == CURLE_OK, "the bare fetch failed");
    curl_easy_cleanup(curl);
    std::fclose(file);
    return path;
}

void install(const std::string& url) {
    zolta::FileList list;
    list.setFileInfo("big", {.name = "big", .url = "address"});
    list.setUrlInfo("address", {.addr = url});
    require(list.searchUrls().download(list, {}, [](int) {}), "the download failed");
}

void wholeCheck(const std::string& checkUrl) {
    zolta::UpdateManagerImp manager;
    manager.checkVersion(checkUrl, 1, 110, 0, 0);
    require(test::eventually([&] { return !manager.pathForName("big").empty(); }), "the update failed");
}

/// The kernel's high-water mark of resident memory, which this also resets.
double takePeakMegabytes() {
    std::ifstream status("/proc/self/status");
    std::string word;
    while (status >> word && word != "VmHWM:") {
    }
    double kilobytes = 0;
    require(static_cast<bool>(status >> kilobytes), "the peak of memory is unknown");
    std::ofstream("/proc/self/clear_refs") << "5";
    return kilobytes / 1024;
}

double peakGrowthOfCheck(test::UpdateServer& server, const std::string& path, std::size_t size) {
    server.publish({"1.1.0", {{path, {{"big", std::string(size, 'x')}}}}});
    takePeakMegabytes();
    const double before = takePeakMegabytes();
    wholeCheck(server.checkUrl());
    removeDownloads();
    return takePeakMegabytes() - before;
}

} // namespace

void bench::run() {
    const test::TempRoots roots;
    test::UpdateServer server;
    peakGrowthOfCheck(server, "/big", kMegabyte); // What libraries and threads take once is not growth.
    report("update: MB more memory for a 64 MB zip", peakGrowthOfCheck(server, "/big.zip", kDownloadSize), 8);
    report("update: MB more memory for a 64 MB file", peakGrowthOfCheck(server, "/big", kDownloadSize), 8);

    const std::string url = server.url("/big");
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
}
