/*
 * Plays the card-drawing window from the flight of the cards to the result list. The fixture is
 * the window's delegate: it serves the card ids from m_items, so a test fills that list before
 * calling draw, and it records the buttons that the window reports.
 */
#include "game/battle/draw/ZDrawCardAnimation.h"

#include "tests/support/PlayFixture.h"

#include <gmock/gmock.h>

namespace game {
namespace {

class DrawAnimation : public test::PlayTest, public ZDrawCardDelegate {
protected:
    DrawAnimation() { play("include common/login.steps"); }

    int numberOfCardInDraw(ZDrawCardAnimation*) override { return static_cast<int>(m_items.size()); }
    int cardIdAtIndex(ZDrawCardAnimation*, int index) override { return m_items.at(index); }
    std::optional<std::string> drawCardEvent(ZWindow*, DrawEvent event) override {
        // The window asks for this text by the same call that reports its buttons. It is answered
        // and left out of m_events, which the tests compare exactly.
        if (event == DrawEvent::CountText) {
            return "Draw 1 of 3";
        }
        m_events.push_back(event);
        return std::nullopt;
    }

    std::vector<int> m_items;
    std::vector<DrawEvent> m_events;
};

TEST_F(DrawAnimation, RunsToASortedListAndPlaysAgainInTheSameWindow) {
    // Card 3005 is drawn first but stands fourth in the list, which goes by id: 1001, 2002, 2004,
    // 3005.
    m_items = {3005, 10041, 1001, 2004, 4003, 2002};
    const ZDrawCardAnimation* window = ZDrawCardAnimation::draw(this, false);
    play(R"(until text ZCardShopAnimCell/m_pName Garuda
            expect hidden m_pCardTable
            wait 1
            shot draw-flight.png
            until visible m_pCardTable
            expect text m_pDrawTimes "Draw 1 of 3"
            expect text m_pFrag#1 1850
            expect text m_pCardTable[0][0]/m_pName "Temple Monkey"
            expect text m_pCardTable[0][3]/m_pName Garuda
            wait 0.2
            shot draw-result.png
            tap onContinueTryClick)");

    m_items = {1002};
    // The second draw must reuse the open window, hide the old list while it plays, and leave one
    // cell in place of the first draw's.
    EXPECT_EQ(ZDrawCardAnimation::draw(this, true), window);
    play(R"(expect hidden m_pCardTable
            until visible m_pCardTable
            expect count ZCardRewardCell 1
            tap onBtnOk
            until ZMainCityWindow)");
    EXPECT_THAT(m_events, testing::ElementsAre(DrawEvent::DrawAgain, DrawEvent::Ok));
}

TEST_F(DrawAnimation, AnEmptyDrawPlaysNothing) {
    // With m_items empty there is no flight to wait for, and the window can be left at once.
    ZDrawCardAnimation::draw(this, false);
    play(R"(until ZDrawCardAnimation
            tap btn_back
            until ZMainCityWindow)");
    EXPECT_THAT(m_events, testing::ElementsAre(DrawEvent::Back));
}

} // namespace
} // namespace game
