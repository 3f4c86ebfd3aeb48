/*
 * Plays whole battles through the real windows, and checks that they leave nothing behind, that a
 * record costs about the same in a long battle as in a short one, and that playback reads no
 * layout files. A single `Battles` object logs in once and is used for all of them. Each `play`
 * starts in the state that the one before it left, so it has to finish by returning to the main
 * city. Only the stepping of frames is timed.
 */
#include "Classes/data/Json.h"
#include "bench/Bench.h"
#include "game/battle/playback/ZBattleController.h"
#include "game/battle/playback/ZBattleManager3.h"
#include "game/battle/playback/ZBattleWindow.h"
#include "platform/layout/LayoutReader.h"
#include "tests/support/Paths.h"
#include "tests/support/play/Driver.h"

#include <stdexcept>

using namespace game;
using namespace test::playing;

namespace {

constexpr std::string_view kStart = R"({"P": "0_0_1", "B": {"M": 0, "S": -1,
    "0": {"H": {"N": "A", "A": 6006, "H": 9000}, "C": [{"CID": 1, "T": 3004, "A": 600, "H": 900}],
          "M": [{"ID": 5, "T": 9203}]},
    "1": {"H": {"N": "B", "A": 6007, "H": 9000}, "C": []}}})";
/// The whole life of a card, which leaves the field as it found it.
constexpr std::string_view kTenRecords = R"(
    {"P": "0_0_6", "C": 1}, {"P": "0_0_7", "C": 1}, {"P": "0_0_14", "A": 1, "H": 1}, {"P": "0_1_18", "H": 1},
    {"P": "0_0_24", "C": 1, "B": 1, "ID": 1}, {"P": "0_0_26", "A": 5, "T": [1]}, {"P": "0_0_19", "C": 1, "H": 900},
    {"P": "0_0_9", "C": 1}, {"P": "0_0_4"}, {"P": "0_0_12", "C": 1})";
constexpr double kFrameSeconds = 0.25;
constexpr int kRounds = 21;

class Battles {
public:
    // Logging in happens once, outside all measurements.
    Battles() { run("include common/login.steps"); }

    /// Plays a battle of that many records to its end, and returns the time that this thread spent on its playback.
    double play(int recordCount) {
        std::string records(kStart);
        // Records are added in tens, so the count is rounded up: 25 gives three groups, or 30
        // records. The opening and closing records come on top of that.
        for (int i = 0; i < recordCount; i += 10) {
            records.append(",").append(kTenRecords);
        }
        auto* controller = ZBattleController::getInstance();
        controller->startBattle(dictionaryFromJSON(R"({"Seq": [)" + records + R"(, {"P": "0_0_2"}]})"), true);
        run("until ZBattleWindow");

        // The window exists only after the wait above. The cast is to a reference, so another kind
        // of manager throws instead of giving null.
        const auto& manager = dynamic_cast<ZBattleManager3&>(*controller->getBattleWnd()->getBattleMgr());
        const std::size_t layoutsBefore = LayoutReader::getFilesRead();
        // Building the JSON, starting the battle and waiting for the window lie outside the timed
        // part, since they would blur the cost of a record.
        const double seconds = bench::threadSeconds([&] {
            // The end record is only peeked at. It is left for the steps below, so the change to
            // the reward window is not timed.
            while (manager.peekSeq()->type != ZSeqType::End) {
                m_driver.getSession().runFrame(kFrameSeconds);
            }
        });
        // Adds up over all battles, the warm-up ones included, and is reported at the very end.
        layoutsRead += LayoutReader::getFilesRead() - layoutsBefore;

        // Leaves the reward window and returns to the main city, from where the next battle can
        // start.
        run("until ZBattleReward\nwait 2\ntap 240,160\nuntil ZMainCityWindow\nwait 1\nforget");
        return seconds;
    }

    std::size_t layoutsRead = 0;

private:
    void run(std::string_view steps) {
        // A failed step ends the benchmark, because the measurements after it would start from an
        // unknown state.
        if (const auto failure = m_driver.run(Script::fromText(steps, {}, test::sourceDir() / "tests/play").steps)) {
            throw std::runtime_error(failure->report);
        }
    }

    Driver m_driver{{}, "BattleBench"};
};

} // namespace

void bench::run() {
    Battles battles;
    const auto playShortOnes = [&](int count) {
        for (int i = 0; i < count; ++i) {
            battles.play(20);
        }
    };
    // The first five battles fill whatever is kept from one battle to the next, so growth after
    // them comes from repetition. With the 45 that follow, 50 have been played.
    playShortOnes(5);
    const auto objects = static_cast<double>(Object::getLiveCount());
    const auto resident = static_cast<double>(residentBytes());
    playShortOnes(45);
    // Textures are counted objects too.
    report("battles: more objects after 50 than after 5", static_cast<double>(Object::getLiveCount()) - objects, 0);
    report("battles: memory after 50 / after 5", static_cast<double>(residentBytes()) / resident, 1.05);

    // As many records on each side, so that both turns last about as long.
    constexpr int kShortBattles = 10;
    // One battle of 5,000 records against ten of 500: the total is the same, so the ratio of the
    // times is the ratio of the costs per record. If the cost of a record grew with the length of
    // the battle, the ratio would be near 5,000² / (10 × 500²) = 10, far over the limit of 1.2.
    const auto playLong = [&] { return battles.play(5000); };
    const auto playShort = [&] {
        double seconds = 0;
        for (int i = 0; i < kShortBattles; ++i) {
            seconds += battles.play(500);
        }
        return seconds;
    };
    report("battle: cost of a record among 5,000 / among 500", compareMeasures(playLong, playShort, kRounds).ratio,
           1.2);
    report("battles: layout files read during playback", static_cast<double>(battles.layoutsRead), 0);
}
