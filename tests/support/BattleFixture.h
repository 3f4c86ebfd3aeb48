/// The veteran in the city, with the means to start a battle and to read its field.
#pragma once

#include "game/battle/playback/ZBattleController.h"
#include "game/battle/playback/ZBattleManager3.h"
#include "game/battle/playback/ZBattleWindow.h"
#include "game/foundation/net/TypedRequests.h"
#include "tests/support/PlayFixture.h"
#include "tests/support/play/Session.h"

#include <gmock/gmock.h>

namespace test {

class BattleTest : public PlayTest, public game::Listener {
protected:
    void SetUp() override {
        play("include common/login.steps\nforget");
        onSuccess(game::ZBattleRequest::kStarted, [this](engine::DataView reply) {
            controller().startBattleWithDelegate(reply, m_bossMusic, m_delegate);
        });
    }

    static game::ZBattleController& controller() { return *game::ZBattleController::getInstance(); }
    static game::ZBattleWindow& window() { return *controller().getBattleWnd(); }
    static game::ZBattleManager3& playback() { return dynamic_cast<game::ZBattleManager3&>(*window().getBattleMgr()); }

    /// The reply is written as in a reply file; without one it is the sample's.
    void start(const std::string& reply = {}) {
        if (!reply.empty()) {
            play("reply 401 " + reply);
        }
        game::ZWindow::post(game::ZBattleRequest::create(game::ZBattleType::Start));
        play("until ZBattleWindow");
    }

    /// The records follow the short battles' start record, whose "B" is overlaid with `rules`.
    void startWith(const std::string& records, const std::string& rules = "{}") {
        start(R"({"ACTION_COM": 0, "BattleID": 9, "Seq": [{"$include": "shared/deck1-battles#Blows/0", "B": )" + rules +
              "}, " + records + "]}");
    }

    /// Plays on until a record of that type is the next one, and holds playback there while the cards come to rest.
    void pauseBefore(game::ZSeqType type) {
        playback().setPause(false);
        const auto isNext = [type] { return playback().peekSeq() && playback().peekSeq()->type == type; };
        ASSERT_TRUE(getSession().waitUntil([&] { return !isNext(); }, 5) && getSession().waitUntil(isNext, 200));
        playback().setPause(true);
        play("wait 0.7");
    }

    /// Until no record is left and the cards have come to rest.
    void playOut() {
        ASSERT_TRUE(getSession().waitUntil([] { return !playback().peekSeq(); }, 200));
        play("wait 0.7");
    }

    bool m_bossMusic = false;
    game::ZBattleDelegate* m_delegate = nullptr;
};

} // namespace test
