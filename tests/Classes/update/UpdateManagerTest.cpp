/*
 * Drives the whole update, from the version check to the installed files, against a local server
 * that publishes releases. `start` begins a check that runs on in the background, `finish` waits
 * for it to end, and `update` publishes a release and does both. Results are judged by state,
 * error, the content found under a name, the requests the server saw and the exact files on disk.
 * Tests that need a process to die or exit run that part in a child, and the parent looks at what
 * is left or at the exit code.
 */
#include "Classes/update/CheckUrl.h"
#include "Classes/update/HTTPDownload.h"
#include "Classes/update/Installer.h"
#include "Classes/update/UpdateHelpers.h"
#include "Classes/update/UpdateManagerImp.h"
#include "platform/files/Configuration.h"
#include "platform/java/JavaSide.h"
#include "tests/support/Eventually.h"
#include "tests/support/FolderContents.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempRoots.h"
#include "tests/support/UpdateServer.h"
#include "tests/support/ZipWriter.h"

#include <gmock/gmock.h>

#include <csignal>
#include <future>
#include <random>
#include <set>
#include <sys/resource.h>
#include <unistd.h>

namespace zolta {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using test::UpdateServer;
using testing::ElementsAre;
using testing::StartsWith;
using Delivery = UpdateServer::Delivery;
using Outcome = std::pair<UM_STATE, UM_ERROR>;

constexpr Outcome kDone{UM_STATE::Done, UM_ERROR::None};

/// A Java side that knows only the application's resource version.
struct Bundle final : engine::JavaSide {
    // Registers itself for its own lifetime. The destructor leaves no Java side installed, and
    // does not restore an earlier one, so two of these must not overlap.
    Bundle() { install(this); }
    ~Bundle() override { install(nullptr); }

    std::optional<engine::JavaValue> callStatic(const engine::JavaMethod&,
                                                std::span<const engine::JavaValue> arguments) override {
        if (arguments.empty() || arguments[0].asText() != "ResourceVersion") {
            return std::nullopt;
        }
        return engine::Bytes(version.begin(), version.end());
    }

    // Read at each call, so a test can change the bundle's version while a manager exists.
    std::string version = "1.0.0";
};

bool start(UpdateManager& manager, const std::string& url) {
    return manager.checkVersion(url, 1, 110, 0, 0);
}

// Needs a check that has been started: an idle manager counts as unfinished, and the wait would
// fail. The googletest ASSERT macros return without a value, so helpers like this one have to use
// EXPECT.
Outcome finish(const UpdateManager& manager) {
    EXPECT_TRUE(
        test::eventually([&] { return manager.state() == UM_STATE::Done || manager.state() == UM_STATE::Failed; }));
    return {manager.state(), manager.error()};
}

Outcome update(UpdateManager& manager, UpdateServer& server, const UpdateServer::Release& release) {
    server.publish(release);
    EXPECT_TRUE(start(manager, server.checkUrl()));
    return finish(manager);
}

// An empty file gives an empty text, so "(none)" tells a missing file from an empty one.
std::string contentOf(const UpdateManager& manager, std::string_view name) {
    return engine::readFileText(manager.pathForName(name)).value_or("(none)");
}

class UpdateManagerThread : public testing::Test {
protected:
    Outcome update(const UpdateServer::Release& release) { return zolta::update(m_manager, m_server, release); }
    std::string contentOf(std::string_view name) const { return zolta::contentOf(m_manager, name); }
    /// All that the process could have written, inside the update root or near it.
    test::FolderContents disk() const { return test::contentsOf(engine::FileUtils::getWritablePath() + ".."); }

    // Members are destroyed in reverse order, so the manager goes first, while the folders, the
    // log, the bundle and the server it works with still exist.
    test::TempRoots m_roots;
    test::LogCapture m_log;
    Bundle m_bundle;
    UpdateServer m_server;
    UpdateManagerImp m_manager;
};

TEST_F(UpdateManagerThread, InstallsPlainZippedAndRedirectedFilesAndThenFetchesOnlyWhatChanges) {
    m_server.redirect("/moved", m_server.url("/real"));
    // One address serves three names from two packages, and the last package lies at `/real` but
    // is listed under the address that redirects there.
    UpdateServer::Release release{"1.1.0",
                                  {{"/plain.png", {{"ui/a.png", "A"}, {"ui/alias.png", "A"}}},
                                   {"/plain.png", {{"ui/again.png", "A"}}},
                                   {"/pack.zip", {{"data/b", "B"}, {"data/empty", ""}}},
                                   {"/real", {{"c", "C"}}, m_server.url("/moved")}}};
    ASSERT_EQ(update(release), kDone);

    EXPECT_EQ(m_manager.progress(), 100);
    EXPECT_EQ(m_manager.getInuseVersion(), "1.1.0");
    // The folder matches the first two digits of the name's digest when these are counted as
    // letters from A: 4 gives E, and A, which is ten, gives K.
    EXPECT_EQ(m_manager.pathForName("c"), engine::FileUtils::getWritablePath() + "release/EK/c") << "MD5 4A8A...";
    EXPECT_EQ(m_manager.pathForName("ui/alias.png"), m_manager.pathForName("ui/a.png"));
    EXPECT_EQ(contentOf("ui/a.png") + contentOf("ui/again.png") + contentOf("data/b") + contentOf("data/empty") +
                  contentOf("c"),
              "AABC");
    // Six names take five files, because the alias shares the path of `ui/a.png`.
    EXPECT_EQ(disk().size(), 6U) << "five files and the list, nothing temporary";

    // Empties the server's record, so that the next expectation sees the requests of the second
    // run alone.
    m_server.takeRequests();
    ASSERT_EQ(update(release), kDone);
    EXPECT_THAT(m_server.takeRequests(), ElementsAre(StartsWith("/check?param=")));

    // The new content is as long as the old, so the size cannot be what gives the change away.
    release.packages[2].files[0].content = "b";
    ASSERT_EQ(update(release), kDone);
    EXPECT_THAT(m_server.takeRequests(), ElementsAre(StartsWith("/check"), "/pack.zip"));
    EXPECT_EQ(contentOf("data/b"), "b");
    EXPECT_EQ(m_log.count("localpath for name[data/empty]"), 1) << "not wanted from the archive a second time";
}

TEST_F(UpdateManagerThread, ShowsProgressAndRefusesASecondCheckMeanwhile) {
    m_server.publish({"1.1.0", {{"/big", {{"big", std::string(1000, 'x')}}}}});
    m_server.setDelivery("/big", Delivery::Held);
    m_server.setDelivery(UpdateServer::kCheckPath, Delivery::Held);
    ASSERT_TRUE(start(m_manager, m_server.checkUrl()));
    EXPECT_EQ(m_manager.state(), UM_STATE::Checking);
    // The check has to be waiting at the server before `release` can let its answer go on.
    ASSERT_TRUE(test::eventually([&] { return !m_server.takeRequests().empty(); }));
    m_server.release();

    // A held answer stops after half its body, so the progress rests at 50 until the second
    // `release`. That gives the lines below a stable moment in the middle of the download.
    ASSERT_TRUE(test::eventually([&] { return m_manager.progress() == 50; }));
    EXPECT_FALSE(start(m_manager, m_server.checkUrl()));
    EXPECT_EQ(m_manager.state(), UM_STATE::Downloading);
    // Half of the bytes have arrived by now, but a name is not found before its file is installed.
    EXPECT_EQ(contentOf("big"), "(none)");
    m_server.release();
    EXPECT_EQ(finish(m_manager), kDone);
}

TEST_F(UpdateManagerThread, NamesThatShareAPlaceKeepTheirOwnContent) {
    std::string rival;
    // A place is made of a short folder from the digest and the last part of the name, so counting
    // upwards soon finds another "icon" for the same folder. The test for an empty name lets the
    // loop begin.
    for (int i = 0; rival.empty() || hexPath(rival) != hexPath("a/icon"); ++i) {
        rival = fmt::format("{}/icon", i);
    }
    UpdateServer::Release release{
        "1.1.0", {{"/1", {{"a/icon", "A"}}}, {"/2", {{rival, "B"}}}, {"/3", {{"x", "X"}, {"y", "X"}}}}};
    ASSERT_EQ(update(release), kDone);
    const std::string rivalPath = m_manager.pathForName(rival);
    EXPECT_TRUE(rivalPath.ends_with("/icon"));

    // "x" and "y" had the same content from one package. Only "x" changes now, so writing over a
    // file they share would turn "y" into "Z" as well. In the same way, the rival's new content
    // must not land in the place of `a/icon`.
    ASSERT_EQ(update({"1.2.0", {{"/2", {{rival, "C"}}}, {"/4", {{"x", "Z"}}}}}), kDone);
    m_manager.clean();
    EXPECT_EQ(contentOf("a/icon") + contentOf(rival) + contentOf("x") + contentOf("y"), "ACZX");
    // The path chosen for the rival at the first clash is kept for its later content.
    EXPECT_EQ(m_manager.pathForName(rival), rivalPath);
}

TEST_F(UpdateManagerThread, NoNameOrAddressLeadsOutOfTheUpdateRoot) {
    // Lies inside the writable folder but outside `release`, so a file written there would fail
    // the last check of this test.
    const std::string absolute = engine::FileUtils::getWritablePath() + "absolute";
    ASSERT_EQ(update({"1.1.0",
                      {{"/p", {{"../../plain", "1"}}, m_server.url("/p?x.y/a")},
                       {"/q", {{"..\\..\\slanted", "2"}}, m_server.url("/q?/../../../up")},
                       {"/evil.zip", {{"../../zipped", "3"}, {absolute, "4"}}}}}),
              kDone);
    EXPECT_EQ(m_manager.pathForName(absolute), "");
    // The last part of each name is `..` or empty and cannot name a file. These fail the download,
    // whereas the names above are accepted and kept inside the root.
    for (const char* name : {"..", "a/..", "a/"}) {
        EXPECT_EQ(update({"1.1.0", {{"/p", {{name, "5"}}}}}).second, UM_ERROR::Download) << name;
    }
    // The listing starts one folder above the writable one, so a file that climbed out of
    // `release` appears under a key with another beginning.
    EXPECT_THAT(disk(), testing::Each(testing::Key(StartsWith("data/release/"))));
}

TEST_F(UpdateManagerThread, TheBundleWinsUnlessTheDownloadsAreNewer) {
    ASSERT_EQ(update({"1.4.2", {{"/a", {{"a", "A"}}}}}), kDone);
    // Columns are the bundle's version, the version in use and the content found. Equal numbers
    // count for the bundle: 1.04.2 has the numbers of 1.4.2, so the download is not served, and
    // the text of the bundle is reported. With 0.9.0, where the big numbers differ, the bundle's
    // version is reported but the lookup still finds the download.
    const std::tuple<const char*, const char*, const char*> cases[] = {
        {"1.4.0", "1.4.2", "A"},        {"", "1.4.2", "A"},           {"0.9.0", "0.9.0", "A"},
        {"1.04.2", "1.04.2", "(none)"}, {"1.5.0", "1.5.0", "(none)"}, {"2.0.0", "2.0.0", "(none)"},
    };
    for (const auto& [bundle, inUse, content] : cases) {
        m_bundle.version = bundle;
        m_manager.clean();
        EXPECT_EQ(m_manager.getInuseVersion(), inUse);
        EXPECT_EQ(contentOf("a"), content) << bundle;
    }
    // Stays at the version of the downloads, whatever the bundle says. `hasBigChange` leaves out
    // the last number: 1.4.0 agrees with 1.4.2, while 1.3.2 differs in the middle.
    EXPECT_EQ(m_manager.currentVersion(), "1.4.2");
    EXPECT_FALSE(m_manager.hasBigChange("1.4.0"));
    EXPECT_TRUE(m_manager.hasBigChange("1.3.2"));
}

TEST_F(UpdateManagerThread, ReadsTheLocalListOnAThreadOfItsOwnAndLookupsWaitForIt) {
    ASSERT_EQ(update({"1.1.0", {{"/a", {{"a", "A"}}}}}), kDone);
    m_server.takeRequests();
    std::promise<void> release;
    const std::shared_future<void> released = release.get_future().share();
    // A start that read the list itself would sit out this wait, and then find the list read.
    const auto heldReader = [&] {
        // The limit turns a start that waits for its own reader into failed expectations instead
        // of a test that hangs.
        released.wait_for(30s);
        return readLocalList();
    };
    UpdateManagerImp starting({}, heldReader);
    EXPECT_FALSE(starting.isListRead());
    EXPECT_TRUE(start(starting, m_server.checkUrl()));
    // The destructor of this future waits for the lookup, which in turn waits for the reader. The
    // checks before `set_value` therefore use EXPECT, since leaving early would sit out the thirty
    // seconds.
    auto lookup = std::async(std::launch::async, [&] { return zolta::contentOf(starting, "a"); });
    // Still waiting after 100 ms means that the lookup is blocked on the list and has not answered
    // from an empty one.
    EXPECT_EQ(lookup.wait_for(100ms), std::future_status::timeout);
    release.set_value();
    EXPECT_EQ(lookup.get(), "A");
    EXPECT_EQ(finish(starting), kDone);
    EXPECT_THAT(m_server.takeRequests(), ElementsAre(StartsWith("/check"))) << "the check waited for the list";
}

TEST_F(UpdateManagerThread, AListThatCannotBeSavedStillServesThisRun) {
    // A file cannot take the place of a folder, so saving the list fails, and the installed name
    // is known in memory only.
    fs::create_directory(Helper_getPathForName("local_filelist.hum"));
    EXPECT_EQ(update({"1.1.0", {{"/a", {{"a", "A"}}}}}), kDone);
    EXPECT_EQ(contentOf("a"), "A");
}

// Each kill comes from a child process. The sanitizers do not let a process that runs threads fork one, so every
// server and manager of the parent is gone before each fork.
TEST(UpdateRestartThread, WhatKilledChecksLeftIsRemovedAtTheNextStartAndNothingElse) {
    const test::TempRoots roots;
    const Bundle bundle;
    const auto disk = [] { return test::contentsOf(engine::FileUtils::getWritablePath() + ".."); };
    const UpdateServer::Release installed{"1.1.0", {{"/a", {{"used", "old"}}}}};
    std::string used;
    {
        UpdateServer server;
        UpdateManagerImp manager;
        ASSERT_EQ(update(manager, server, installed), kDone);
        used = manager.pathForName("used");
    }
    const std::string root = Helper_getPathForName("");
    // Names close to those the manager makes itself, such as a part name without its leading dot
    // or the list's name with a further ending. A clean-up that matched too loosely would remove
    // them, and the final comparison would differ.
    for (const char* foreign : {"12-notes", "local_filelist.hum.bak", "EK/part-1-2"}) {
        engine::writeFileAtomically(root + foreign, "kept");
    }
    const test::FolderContents before = disk();

    // Two MiB of pseudo-random bytes hardly compress. The half that a held answer lets through is
    // thus about 1 MiB, well above the 512 KiB that `archives` looks for, and the fixed seed makes
    // each run alike.
    std::string big(2U << 20, '\0');
    std::generate(big.begin(), big.end(), std::mt19937(7));
    const auto archives = [&] {
        std::set<fs::path> found;
        for (const auto& entry : fs::directory_iterator(root)) {
            // The start removes the archive of the kill before while this looks.
            std::error_code gone;
            // If the file vanishes between listing and measuring, `file_size` returns the largest
            // possible number, which passes the comparison. The error code has to be tested after
            // it for that reason.
            if (entry.path().extension() == ".zip" && entry.file_size(gone) > (1U << 19) && !gone) {
                found.insert(entry.path());
            }
        }
        return found;
    };
    const auto downloadAndDie = [&] {
        engine::setLogSink([](engine::Severity, std::string_view) {});
        // The archive of this run, not the one that the kill before left.
        const std::set<fs::path> earlier = archives();
        const auto isDownloading = [&] {
            return std::ranges::any_of(archives(), [&](const fs::path& path) { return !earlier.contains(path); });
        };
        UpdateServer server;
        server.publish({"1.2.0", {{"/big.zip", {{"big", big}}}}});
        server.setDelivery("/big.zip", Delivery::Held);
        UpdateManagerImp doomed;
        start(doomed, server.checkUrl());
        // If no new archive shows up, the child returns alive, and ASSERT_EXIT reports that as a
        // failure.
        if (test::eventually(isDownloading)) {
            ::kill(::getpid(), SIGKILL);
        }
    };
    for (int kill = 0; kill < 3; ++kill) {
        ASSERT_EXIT(downloadAndDie(), testing::KilledBySignal(SIGKILL), "");
    }
    // Each start removes the partial archive of the kill before; a kill between staging and committing leaves this.
    engine::writeFileAtomically(fs::path(used).replace_filename(".part-999-1"), "staged");
    ASSERT_EQ(disk().size(), before.size() + 2) << "the last partial archive and the staged file";

    UpdateServer server;
    UpdateManagerImp restarted;
    // This release is already installed, so the run itself adds no files. The disk can equal
    // `before` only if the leftovers were removed and the foreign files were not.
    EXPECT_EQ(update(restarted, server, installed), kDone);
    EXPECT_EQ(disk(), before);
}

TEST_F(UpdateManagerThread, RefusesAListBeyondItsBoundsAndKeepsTheOneItHas) {
    UpdateServer::Release release{"1.1.0", {{"/a", {{"a", "A"}}}, {"/b", {{"b", "B"}}}}};
    ASSERT_EQ(update(release), kDone);
    release.version = "1.2.0";
    release.packages[1].files[0].content = "C";
    m_server.publish(release);
    // Fetched by hand to learn the exact size of the list. The object lives to the end of the test
    // and `before` is taken after it, so this copy does not upset the comparisons.
    const TemporaryFile list(HTTPDownload::sync_downloadFromUrl(m_server.checkUrl()));
    const auto listBytes = static_cast<int>(fs::file_size(list.getPath()));
    const test::FolderContents before = disk();

    auto& settings = engine::Configuration::getInstance();
    // Two files and their two addresses.
    const std::tuple<int, int, UM_ERROR> cases[] = {
        {listBytes - 1, 4, UM_ERROR::BadList},
        {listBytes, 3, UM_ERROR::BadList},
        {listBytes, 4, UM_ERROR::None},
    };
    for (const auto& [bytes, entries, error] : cases) {
        settings.set("update.maxListBytes", std::to_string(bytes));
        settings.set("update.maxListEntries", std::to_string(entries));
        EXPECT_EQ(update(release).second, error) << bytes << " bytes, " << entries << " entries";
        if (error != UM_ERROR::None) {
            EXPECT_EQ(disk(), before);
            EXPECT_EQ(m_manager.currentVersion(), "1.1.0");
        }
    }
    EXPECT_EQ(contentOf("b"), "C");

    // A local list beyond the bounds, as an older build may have saved, is refused at the start.
    const auto localBytes = static_cast<int>(fs::file_size(Helper_getPathForName("local_filelist.hum")));
    // Two entries are enough here where the server's list needed four: the local list holds the
    // two files, and addresses are not taken over when lists are combined.
    for (const auto& [bytes, entries, isKept] :
         {std::tuple{localBytes, 2, true}, {localBytes - 1, 2, false}, {localBytes, 1, false}}) {
        settings.set("update.maxListBytes", std::to_string(bytes));
        settings.set("update.maxListEntries", std::to_string(entries));
        const UpdateManagerImp restarted;
        EXPECT_EQ(zolta::contentOf(restarted, "b"), isKept ? "C" : "(none)") << bytes << " bytes, " << entries;
    }
    // The configuration is shared by the whole process, so bounds left behind would also apply to
    // later tests.
    settings.clear();
}

TEST_F(UpdateManagerThread, BoundsThatAreNoPositiveNumberFallBackToTheirDefaults) {
    auto& settings = engine::Configuration::getInstance();
    // Read as 0 or as -5, either bound would refuse even this list of one file, so reaching `Done`
    // shows that neither was applied.
    settings.set("update.maxListBytes", "lots");
    settings.set("update.maxListEntries", "-5");
    EXPECT_EQ(update({"1.1.0", {{"/a", {{"a", "A"}}}}}), kDone);
    EXPECT_EQ(contentOf("a"), "A");
    settings.clear();
}

TEST(CheckUrl, ScramblesAndEncodesTheQueryIfItFits) {
    // The scrambled text depends on this setting, so it has to be in place before the first
    // address is made.
    engine::Configuration::getInstance().set("update.scrambleByte", "1");
    // The query is ACTION=130&DeviceType=1&GC=110&Platform=2&Market=3&DeviceID=id
    EXPECT_EQ(makeCheckUrl("http://host/check", 1, 110, 2, 3, "id"),
              "http://host/check?param="
              "51454A5653453550504441794D5364465A48646F596D52566548466B5044416E526B49384D4441784A31"
              "46745948566E626E4E7350444D6E5447427A616D52315044496E5257523361474A6B534555386147553D");
    EXPECT_EQ(makeCheckUrl("http://host/check", 1, 110, 0, 0, std::string(129, 'd')).value().size(), 511U);
    EXPECT_EQ(makeCheckUrl("http://host/check", 1, 110, 0, 0, std::string(130, 'd')), std::nullopt);
}

/// Replaces the file in use, and brings a second one that the faults below interfere with.
UpdateServer::Release nextRelease(std::string version = "1.2.0", std::string zipUrl = {}) {
    // With an empty `zipUrl` the list names the server's own address for the archive; the faults
    // pass another one to send the manager elsewhere. The last text is the upgrade address, which
    // the test expects back only when the big version differs.
    return {version, {{"/a", {{"used", "newer"}}}, {"/b.zip", {{"added", "GOOD"}}, zipUrl}}, "http://store/app"};
}

// The folder that `hexPath` gives the new file. One fault puts something else in its place, and
// the test clears it before the retry.
fs::path bucketOfAddedFile() {
    return fs::path(Helper_getPathForName(hexPath("added"))).parent_path();
}

// One way for an update to go wrong, with the error it must end in.
struct Fault {
    // Also serves as the name of the generated test, so it may hold only letters, digits and
    // underscores. The test body looks for "Stalled" and for the ending "BigVersion", so renaming
    // an entry can change what is checked.
    const char* name;
    UM_ERROR error; ///< `None`: the player gives up waiting, and calls `clean`.
    // Called after `nextRelease` was published and before the check starts, so it can override the
    // release, a delivery or the disk. A plain function pointer takes lambdas that capture
    // nothing.
    void (*arrange)(UpdateServer&);
};

constexpr const char* kList = UpdateServer::kCheckPath;

// "Stalled" and "Cleaned" arrange the same held archive and differ in how it ends: the first runs
// into the time limit, the second is given up through `clean`.
const Fault kFaults[] = {
    {"ListNotFound", UM_ERROR::Download, [](UpdateServer& s) { s.remove(kList); }},
    {"FileNotFound", UM_ERROR::Download, [](UpdateServer& s) { s.remove("/b.zip"); }},
    {"Refused", UM_ERROR::Download, [](UpdateServer& s) { s.publish(nextRelease("1.2.0", s.refusingUrl())); }},
    {"LocalAddress", UM_ERROR::Download,
     [](UpdateServer& s) { s.publish(nextRelease("1.2.0", "file:///etc/passwd")); }},
    {"LocalRedirect", UM_ERROR::Download, [](UpdateServer& s) { s.redirect("/b.zip", "file:///etc/passwd"); }},
    {"Cut", UM_ERROR::Download, [](UpdateServer& s) { s.setDelivery("/a", Delivery::Cut); }},
    {"Stalled", UM_ERROR::Download, [](UpdateServer& s) { s.setDelivery("/b.zip", Delivery::Held); }},
    {"Cleaned", UM_ERROR::None, [](UpdateServer& s) { s.setDelivery("/b.zip", Delivery::Held); }},
    {"GarbledXml", UM_ERROR::BadList, [](UpdateServer& s) { s.serve(kList, "<zolta-um version=\"1.0.0\"><fil"); }},
    {"ExternalEntity", UM_ERROR::BadList,
     [](UpdateServer& s) {
         // Names `/spy` both as the document type and as an entity. A parser that follows either
         // would ask the server for it, and the test checks that no such request came.
         s.serve(kList,
                 fmt::format(R"(<!DOCTYPE a SYSTEM "{0}" [<!ENTITY e SYSTEM "{0}">]><a>&e;</a>)", s.url("/spy")));
     }},
    {"UnknownFormat", UM_ERROR::Version, [](UpdateServer& s) { s.serve(kList, "<zolta-um version=\"2.0.0\"/>"); }},
    {"HigherBigVersion", UM_ERROR::Version, [](UpdateServer& s) { s.publish(nextRelease("2.0.0")); }},
    {"LowerBigVersion", UM_ERROR::Version, [](UpdateServer& s) { s.publish(nextRelease("0.9.0")); }},
    {"ZipWithoutItsEnd", UM_ERROR::Download,
     [](UpdateServer& s) {
         // A stored entry like this takes 30 bytes of header, 5 of name and 4 of content. The cut
         // at 60 thus keeps the file itself and loses the end of the archive's directory.
         s.serve("/b.zip", test::makeZip({{"added", "GOOD"}}).substr(0, 60));
     }},
    {"ZipWithAWrongChecksum", UM_ERROR::Download,
     [](UpdateServer& s) {
         std::string zip = test::makeZip({{"added", "GOOD"}});
         // The replacement has the same length, so sizes and offsets still agree and just the
         // checksum is wrong. It works because the archive stores the content uncompressed;
         // otherwise `find` would miss it and `replace` would throw.
         s.serve("/b.zip", zip.replace(zip.find("GOOD"), 4, "EVIL"));
     }},
    // Permissions would not stop the superuser; a file in the folder's place stops anyone.
    {"UnwritableFolder", UM_ERROR::Download,
     [](UpdateServer&) {
         const fs::path bucket = bucketOfAddedFile();
         // Accepts a missing folder but throws on one that is not empty, so no installed file may
         // lie in it.
         fs::remove(bucket);
         fs::create_symlink("/dev/null", bucket);
     }},
};

class UpdateFaultThread : public UpdateManagerThread, public testing::WithParamInterface<Fault> {};

TEST_P(UpdateFaultThread, LeavesTheFilesInUseAloneAndARetrySucceeds) {
    const Fault& fault = GetParam();
    const std::string_view name = fault.name;
    ASSERT_EQ(update({"1.1.0", {{"/a", {{"used", "old"}}}}}), kDone);
    const test::FolderContents before = disk();

    // A second manager, which starts from the list that the fixture's manager has just saved. The
    // two seconds are what ends the stalled download; the other faults have to show well before
    // the limit of sixty.
    UpdateManagerImp manager({.total = name == "Stalled" ? 2s : 60s});
    m_server.publish(nextRelease());
    fault.arrange(m_server);
    ASSERT_TRUE(start(manager, m_server.checkUrl()));
    if (fault.error == UM_ERROR::None) {
        // Progress above 10 shows that the download has begun, so `clean` interrupts a transfer
        // and not merely the check.
        ASSERT_TRUE(test::eventually([&] { return manager.progress() > 10; }));
    } else {
        EXPECT_EQ(finish(manager), Outcome(UM_STATE::Failed, fault.error));
    }
    // In several of these faults `/a` can arrive undamaged. Its new content must still not be
    // served, because a release takes effect as a whole or not at all.
    EXPECT_EQ(zolta::contentOf(manager, "used"), "old");
    EXPECT_EQ(manager.upgradeUrl(), name.ends_with("BigVersion") ? "http://store/app" : "");
    EXPECT_THAT(m_server.takeRequests(), testing::Not(testing::Contains("/spy")));

    const auto beforeClean = std::chrono::steady_clock::now();
    manager.clean();
    // `clean` has to break off a held transfer; waiting for it to end would take up to the limit
    // of sixty seconds.
    EXPECT_LT(std::chrono::steady_clock::now() - beforeClean, 1s);
    EXPECT_EQ(Outcome(manager.state(), manager.error()), Outcome(UM_STATE::Idle, UM_ERROR::None));
    EXPECT_EQ(zolta::contentOf(manager, "used"), "old");
    // Compares with the disk before the fault, so neither temporary nor staged files may remain.
    // For "UnwritableFolder" the link to the device must not show up as a difference either.
    EXPECT_EQ(disk(), before);

    // Takes away the link that "UnwritableFolder" made; `remove` deletes the link and not the
    // device behind it. After the other faults it meets an empty folder or none.
    fs::remove(bucketOfAddedFile());
    EXPECT_EQ(zolta::update(manager, m_server, nextRelease()), kDone);
    EXPECT_EQ(zolta::contentOf(manager, "used") + zolta::contentOf(manager, "added"), "newerGOOD");
}

INSTANTIATE_TEST_SUITE_P(, UpdateFaultThread, testing::ValuesIn(kFaults),
                         [](const auto& test) { return test.param.name; });

TEST(UpdateRestartThread, AProcessKilledWhileSavingLeavesTheListOfItsEarlierUpdate) {
    const test::TempRoots roots;
    const Bundle bundle;
    UpdateServer::Release first{"1.1.0", {{"/pack.zip", {}}}};
    // Makes the list long while the files stay tiny. Each record has six lengths and two numbers
    // of four bytes, 32 bytes before any text, so fifty take 1600, and the names, paths and
    // digests carry the list past 2000.
    for (int i = 0; i < 50; ++i) {
        first.packages[0].files.push_back({std::to_string(i), "first"});
    }
    const auto updateTwiceAndDie = [&] {
        UpdateServer server;
        update(*UpdateManager::sharedInstance(), server, first);
        // Of all that the second update writes, only the list is long enough to meet this limit, which kills.
        const rlimit smallFiles{2000, 2000};
        // The signal for exceeding a file size dumps core by default, which a limit of zero
        // prevents. Both limits are set after the first update, whose list has to be saved whole.
        const rlimit noCore{0, 0};
        engine::setLogSink([](engine::Severity, std::string_view) {});
        ::setrlimit(RLIMIT_CORE, &noCore);
        ::setrlimit(RLIMIT_FSIZE, &smallFiles);
        update(*UpdateManager::sharedInstance(), server, {"1.2.0", {{"/late", {{"late", "second"}}}}});
    };
    ASSERT_EXIT(updateTwiceAndDie(), testing::KilledBySignal(SIGXFSZ), "");
    // The second update had installed its file when it died, so the kill came at the later step of
    // saving the list.
    ASSERT_TRUE(fs::exists(Helper_getPathForName(hexPath("late"))));

    UpdateManagerImp restarted;
    EXPECT_EQ(restarted.currentVersion(), "1.1.0");
    EXPECT_EQ(contentOf(restarted, "49"), "first");
    UpdateServer server;
    EXPECT_EQ(update(restarted, server, first), kDone);
    // Had the surviving list been damaged or partly read, the archive would be fetched again.
    EXPECT_THAT(server.takeRequests(), ElementsAre(StartsWith("/check")));
}

// Other threads, the texture loader's among them, may look a file up while the process exits, after the statics made
// since the manager have gone.
TEST(UpdateExitThread, TheSharedManagerStillAnswersWhileTheProcessExits) {
    GTEST_FLAG_SET(death_test_style, "threadsafe"); // a fresh process, in which the manager is made below
    const auto lookUpWhileExiting = [] {
        // The order here is the point of the test. Statics are destroyed and exit handlers run in
        // reverse order of their making, so what the manager creates after the handler goes before
        // the handler runs, while `roots` and `before`, made earlier, are still usable in it.
        static std::optional<test::TempRoots> roots;
        static std::string before;
        roots.emplace();
        std::atexit([] {
            const bool same = UpdateManager::sharedInstance()->pathForName("menu.png") == before;
            // `_Exit` runs no further destructors, so the temporary folders have to be removed by
            // hand.
            roots.reset();
            std::_Exit(same ? 3 : 4);
        });
        // The first use builds the manager, and must stay below the `atexit` call; above it, the
        // handler would run before the manager's statics are gone and prove nothing.
        before = UpdateManager::sharedInstance()->pathForName("menu.png");
        ::alarm(30); // what reads a destroyed manager may wait for ever
        std::exit(0);
    };
    // 3 means the same path as before and 4 a different one; 0 would mean that the handler did not
    // decide the exit code.
    EXPECT_EXIT(lookUpWhileExiting(), testing::ExitedWithCode(3), "");
}

} // namespace
} // namespace zolta
