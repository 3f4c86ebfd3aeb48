/// The hell tower's layer buttons and views, as they change from one climb's state to the next.
#include "game/foundation/window/ZRestoreCenter.h"
#include "platform/controls/Button.h"
#include "platform/text/Label.h"
#include "tests/support/PlayFixture.h"

namespace game {
namespace {

class HellTower : public test::PlayTest {
protected:
    HellTower() { play("include hell/hell.steps"); }

    /// The picture that the layer's button shows in place of its number, if any.
    std::string layerPicture(int index) {
        const auto& button = find<Button>("m_pBtnSpeed#" + std::to_string(index));
        const auto* title = dynamic_cast<const Label*>(button.getTitleLabelForState(ControlState::Disabled));
        return title && title->getTexture() ? title->getFrameName() : std::string();
    }
};

TEST_F(HellTower, APrizeButtonShowsItsLayerAgainOnceTheClimbMovesOn) {
    EXPECT_EQ(layerPicture(2), "ly_icon.png");
    play(R"(reply 2704 {"ACTION_COM": 0, "Reward": {"Coin": 5},
                        "UserInfo": {"BloodInfo": {"$include": "shared/hell", "CurNum": 5}}}
            tap m_pFastNode/onGoChallengeClick
            tap onOkClick
            until ZMessageBox
            tap onOkClick
            expect text m_pBtnSpeed#2 6)");
    EXPECT_EQ(layerPicture(1), "ly_icon.png");
    EXPECT_EQ(layerPicture(2), "");
}

TEST_F(HellTower, TheGuardianStaysInViewAfterItsBattle) {
    play(R"(tap m_pBtnGo
            wait 0.3
            tap m_pHellTable[0]/onChallengeClick
            include campaign/battle.steps
            include hell/pass-box.steps
            until ZHellWindow
            expect disabled m_pBtnGo)");
    EXPECT_TRUE(ZRestoreCenter::getInstance()->isEmpty());
    play(R"(tap m_pBtnGo
            wait 0.3
            tap m_pHellTable[0]/onChallengeClick
            expect sent 2703)");
}

} // namespace
} // namespace game
