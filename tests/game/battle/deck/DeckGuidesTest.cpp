/*
 * Plays the guided tours through the deck window as a player would, from a given step of a guide
 * to its end. The tests alternate two moves: follow taps the control that the guide points at,
 * after a stray tap that must do nothing, and readOn taps the spoken lines away until a step is
 * passed. The requests sent on saving show whether the guided change really took place.
 */
#include "game/foundation/Screens.h"
#include "game/foundation/guide/ZNewbieGuide.h"
#include "game/foundation/model/ZUserBag.h"
#include "tests/support/PlayFixture.h"

namespace game {
namespace {

class DeckGuides : public test::PlayTest {
protected:
    /// Opens the deck as the campaign does at that step of a guide.
    void openDeckAfter(int guide, int step) {
        play("include common/login.steps");
        // Selects the deck to be edited; it returns as GroupID 2 in the requests that the tests
        // expect.
        ZUserBag::getInstance()->setCurrGroupIndex(2);
        // The step is recorded before the deck opens, because the window looks for a guide to
        // continue when it appears.
        ZNewbieGuide::log(guide, step);
        play("tap m_pBtnMenu#203");
    }

    /// Taps the lines away until the step is passed.
    void readOn(int guide, int step) {
        // Stops at the step or after 20 taps, so a guide that is stuck ends in the failure below,
        // with the screen's contents printed.
        for (int taps = 0; taps < 20 && !ZNewbieGuide::isPass(guide, step); ++taps) {
            play("wait 0.4\ntap 470,130");
        }
        ASSERT_TRUE(ZNewbieGuide::isPass(guide, step)) << dump();
    }

    /// A tap elsewhere must do nothing.
    void follow(const std::string& target) { play("wait 0.8\ntap 22,303\ntap " + target); }
};

TEST_F(DeckGuides, TheNewcomerAddsTheFirstCardWon) {
    // The reply gives the newcomer four cards, with user ids 1 to 4, and a list of guides already
    // finished.
    play(R"(flags --replies newcomer
            reply 301 always {"$include": "301", "UserInfo": {
                "HeroInfo": {"Avatar": 6006}, "MapList": [1011], "NewBie": [101, 102, 103, 401, 402],
                "CardsInfo": "1,1002,0,0,0,2,2002,0,0,0,3,3002,0,0,0,4,4001,0,0,0"}}
            until ZLoginMainWindow
            tap m_pLine
            tap onOkClick
            until ZChooseServer
            tap m_pRecommend/onClick
            until ZMainCityWindow)");
    ZNewbieGuide::log(104, 3);
    screens::openDeck(nullptr);
    follow("m_pBtnConfigCard");
    readOn(104, 6);
    play("wait 2\nshot deck-guide.png");
    readOn(104, 8);
    follow("m_pCellTable[0]");
    readOn(104, 11);
    follow("m_pBtnSave");
    // User id 4, the card just added, stands last, which is why the third slot is tapped next.
    play(R"(expect sent 303 exactly {"GroupID": 0, "Cards": [1, 3, 4]})");
    readOn(104, 13);
    follow("m_pCardTable[0][2]");
    play(R"(expect text m_pInfoName "Reed Hare")");
    readOn(104, 16);
    play("wait 1.5\ntap btn_back\nuntil ZMainCityWindow");
    EXPECT_TRUE(ZNewbieGuide::isPass(104, 17));
}

TEST_F(DeckGuides, TheSecondCardWonIsLeftToThePlayer) {
    openDeckAfter(201, 3);
    follow("m_pBtnConfigCard");
    readOn(201, 5);
    // Tapped without follow: past step 5 the guide gives no more directions and the choice is
    // free.
    play("wait 0.5\ntap m_pCellTable[0]\nuntil text m_pHeroLeader 37/136");
}

TEST_F(DeckGuides, AMagicIsPutIn) {
    openDeckAfter(204, 2);
    // Starts from no magics, so the saved list holds nothing but the one that is put in.
    ZUserBag::getInstance()->updateCurrMagicGroup(Uids());
    follow("m_pBtnConfigMagic");
    follow("m_pCellTable[0]");
    readOn(204, 6);
    follow("m_pBtnSave");
    play(R"(expect sent 304 exactly {"GroupID": 2, "Magics": [110]})");
    readOn(204, 8);
}

TEST_F(DeckGuides, ACardIsReplaced) {
    openDeckAfter(213, 2);
    follow("m_pBtnConfigCard");
    readOn(213, 4);
    follow("m_pCards[0]");
    follow("onConfigClick");
    readOn(213, 9);
    follow("m_pCellTable[0]");
    follow("m_pBtnSave");
    // The new card 36 takes the first place, where the replaced one stood, and the order of the
    // others is kept.
    play(R"(expect sent 303 exactly {"GroupID": 2, "Cards": [36, 15, 16, 17, 18]})");
    readOn(213, 12);
}

} // namespace
} // namespace game
