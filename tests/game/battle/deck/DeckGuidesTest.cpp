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
        ZUserBag::getInstance()->setCurrGroupIndex(2);
        ZNewbieGuide::log(guide, step);
        play("tap m_pBtnMenu#203");
    }

    /// Taps the lines away until the step is passed.
    void readOn(int guide, int step) {
        for (int taps = 0; taps < 20 && !ZNewbieGuide::isPass(guide, step); ++taps) {
            play("wait 0.4\ntap 470,130");
        }
        ASSERT_TRUE(ZNewbieGuide::isPass(guide, step)) << dump();
    }

    /// A tap elsewhere must do nothing.
    void follow(const std::string& target) { play("wait 0.8\ntap 22,303\ntap " + target); }
};

TEST_F(DeckGuides, AMagicIsPutIn) {
    openDeckAfter(204, 2);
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
    play(R"(expect sent 303 exactly {"GroupID": 2, "Cards": [36, 15, 16, 17, 18]})");
    readOn(213, 12);
}

} // namespace
} // namespace game
