#include "bench/Bench.h"
#include "game/foundation/list/ZTableView.h"
#include "game/foundation/window/ZRootScene.h"
#include "jni/runframe/Renderer.h"
#include "platform/core/Clock.h"
#include "tests/support/Paths.h"
#include "tests/support/play/Driver.h"
#include "tests/support/play/Target.h"

#include <fmt/format.h>
#include <stdexcept>

using namespace game;
using namespace test::playing;

namespace {

/// Far past any list that the server sends, so that whatever a screen does for each row, and not for each row in
/// view, shows.
constexpr int kLongList = 1000;
/// Enough rows for the list to swing as far as the long one.
constexpr int kShortList = 30;
constexpr int kSwingFrames = 80;
constexpr int kHalfSwing = kSwingFrames / 2;
// Each screen is opened anew for each round; each opening swings its list many times and keeps the median.
constexpr int kRounds = 11;
constexpr int kSwings = 21;

/// A screen with a list that the server fills, opened and left again by taps, with a reply of so many rows.
struct ListScreen {
    std::string_view name;
    /// From the city to the screen from which `open` starts, and the class of that screen.
    std::string_view reach;
    std::string_view from;
    std::string_view open;
    std::string_view windowClass;
    std::string_view table;
    std::string (*reply)(int rows);
};

std::string rowsOf(int count, std::string_view form) {
    std::string rows;
    for (int row = 0; row < count; ++row) {
        rows += fmt::format(fmt::runtime(form), row, 100000 + row);
        if (row + 1 < count) {
            rows += ",";
        }
    }
    return rows;
}

std::string members(int count) {
    return fmt::format(R"({{"$include": "2909", "ClanUserList": [{}]}})",
                       rowsOf(count, R"({{"UID": {1}, "Job": 1, "Point": {0}, "TP": 900, "DP": 10, "JT": "$now-9d",
                                     "UBInfo": {{"Name": "Member {0}", "Level": 26, "Avatar": 5001, "LT": "$now-6h"}}}})"));
}

std::string guilds(int count) {
    return fmt::format(R"({{"$include": "2976#1/reply", "MNum": {}, "MaxRank": {}, "ClanList": [{}]}})", count, count,
                       rowsOf(count, R"({{"ClanID": {1}, "Icon": 2, "Name": "Guild {0}", "Level": 5, "Rank": {0},
                                     "Speed": 4500, "MaxSpeed": 5000, "CreateUID": {1},
                                     "CreateUBInfo": {{"Name": "Leader {0}", "Level": 51}}}})"));
}

std::string letters(int count) {
    return fmt::format(R"({{"ACTION_COM": 0, "MailList": {{"MaxCount": {}, "List": [{}]}}}})", count,
                       rowsOf(count, R"({{"MID": {1}, "Type": 0, "From": 0, "Status": 1, "Time": "$now-2h",
                                     "Subject": "Letter {0}"}})"));
}

std::string ladder(int count) {
    return fmt::format(R"({{"$include": "1501", "UserInfo": {{"LadderInfo": [{}]}}}})",
                       rowsOf(count, R"({{"UID": {1}, "Name": "Player {0}", "Avatar": 4004, "Level": 44,
                                     "Rankno": {0}, "Point": 37, "Card": [4004, 3004, 2003]}})"));
}

const std::array kScreens{
    ListScreen{"guild members", "drag m_pScrollView -300 0\ntap m_pBtnBuilding#110", "ZFactionMainWindow",
               "reply 2909 always {}\ntap onFcMemberInfoClick", "ZFactionMemWindow", "m_pMemTable", members},
    ListScreen{"guild rankings", "tap m_pBtnBuilding#110", "ZFactionMainWindow",
               "reply 2976 always {}\ntap onFcRankListClick", "ZFactionRankMainWindow", "m_pTable", guilds},
    ListScreen{"mail", "tap m_pBtnMenu#205", "ZMainMenu", "reply 2501 always {}\ntap m_pBtns#9", "ZMailMainWindow",
               "m_pTable", letters},
    ListScreen{"ladder", "drag 60,250 300 0\ntap m_pBtnBuilding#103", "ZWeekPvpMain",
               "reply 1501 always {}\ntap m_pLeft", "ZLadderWindow", "m_pFamousTable", ladder},
};

void play(Driver& driver, const std::string& steps) {
    const auto script = Script::fromText(steps, {__FILE__, __LINE__}, test::sourceDir() / "tests/play");
    if (const auto failure = driver.run(script.steps)) {
        throw std::runtime_error(failure->report);
    }
}

ZTableView& tableOf(const ListScreen& screen) {
    for (engine::Node* node : Target(std::string(screen.table)).find()) {
        if (auto* table = dynamic_cast<ZTableView*>(node)) {
            return *table;
        }
    }
    throw std::runtime_error(fmt::format("{} has no table {}", screen.windowClass, screen.table));
}

/// Frames of the screen on top while its list swings from its middle and back.
double secondsOfSwing(Driver& driver, const ListScreen& screen, int rows, float swing) {
    play(driver,
         fmt::format("{}\nuntil {}", fmt::format(fmt::runtime(screen.open), screen.reply(rows)), screen.windowClass));
    ZTableView& table = tableOf(screen);
    // The ladder and the board of guilds add a row or two of their own.
    if (table.getCellCount() < rows) {
        throw std::runtime_error(fmt::format("{} shows {} rows of {}", screen.name, table.getCellCount(), rows));
    }
    const engine::Point middle = table.getMinOffset() / 2;
    const double seconds = bench::medianSeconds(
        [&] {
            for (int frame = 0; frame < kSwingFrames; ++frame) {
                const int away = std::abs(frame - kHalfSwing);
                table.setContentOffset(middle + engine::Point{0, swing * static_cast<float>(away) / kHalfSwing});
                engine::Clock::advance(std::chrono::microseconds(33'334));
                zolta::renderer::drawFrame();
            }
        },
        kSwings);
    play(driver, fmt::format("tap onBackClick\nuntil {}", screen.from));
    return seconds;
}

/// How far the short list can swing from its middle.
float swingOf(Driver& driver, const ListScreen& screen) {
    play(driver, fmt::format("{}\nuntil {}", fmt::format(fmt::runtime(screen.open), screen.reply(kShortList)),
                             screen.windowClass));
    const float swing = -tableOf(screen).getMinOffset().y / 2;
    play(driver, fmt::format("tap onBackClick\nuntil {}", screen.from));
    return swing;
}

} // namespace

void bench::run() {
    Driver driver({}, "ScreenListBench");
    play(driver, "include common/login.steps");
    for (const ListScreen& screen : kScreens) {
        play(driver, fmt::format("{}\nuntil {}", screen.reach, screen.from));
        const float swing = swingOf(driver, screen);
        const double ratio = compareMeasures([&] { return secondsOfSwing(driver, screen, kLongList, swing); },
                                             [&] { return secondsOfSwing(driver, screen, kShortList, swing); }, kRounds)
                                 .ratio;
        report(fmt::format("{}: a frame of 1,000 rows over one of 30", screen.name), ratio, 1.2);
        play(driver, "tap onBackClick\nuntil ZMainCityWindow");
    }
}
