/*
 * Drives the temple's exchange shop through its window, first the race filter and then the
 * exchange itself. The fixture logs in, opens the shop and waits for its list request, so each
 * test starts with the window up. The filter is checked through the ids behind the cells, the
 * exchange through the requests sent and the texts shown.
 */
#include "game/common/exchange/ZExchange.h"
#include "game/foundation/Screens.h"
#include "game/shop/exchange/ZExchangeMagic.h"
#include "tests/support/PlayFixture.h"

namespace game {
namespace {

/// Until the temple has its window, its shop button is this call.
class TempleExchange : public test::PlayTest {
protected:
    // Only EXPECT works in a constructor, as a fatal assertion has to return from its function.
    TempleExchange() {
        play("include common/login.steps");
        EXPECT_TRUE(screens::open(screens::Screen::TempleShop));
        play("until ZExchangeMagic\nexpect sent 608");
    }

    std::vector<int> shownIds() {
        std::vector<int> ids;
        const auto* window = dynamic_cast<ZExchangeMagic*>(ZWindow::current());
        for (const int place : window->getShownUIds()) {
            // The window gives places in the full list, not ids. A place outside the list throws
            // here and fails the test.
            ids.push_back(ZExchange::getInstance().getList().at(static_cast<std::size_t>(place)).id);
        }
        return ids;
    }
};

TEST_F(TempleExchange, FiltersMagicsByRaceAndKeepsEverythingElse) {
    play(R"(expect rows m_pCellTable 2
            expect text m_pFrag#0 35
            expect text m_pCellTable[0][2]/m_pName "Stone Idol"
            expect text m_pCellTable[0][2]/m_pCCount 10
            expect text m_pCellTable[0][2]/m_pSCount /10
            expect text m_pCellTable[1][1]/m_pCCount 12
            expect text m_pCellTable[1][2]/m_pCCount 4
            expect text m_pCellTable[1][2]/m_pSCount /40
            expect disabled m_pBtnAll
            shot temple-exchange.png)");
    // The cells run five to a row, so [0][2] is the item at index 2, which is 9101, and [1][2] the
    // one at index 7, which is 9501.
    EXPECT_EQ(shownIds(), (std::vector<int>{41, 45, 9101, 9102, 9307, 9402, 9401, 9501}));
    play("tap onRaceSelectClick#2\nexpect enabled m_pBtnAll");
    // Items 41 and 45 are no magics and stay whatever race is chosen; of the six magics only 9102
    // and 9401 are left.
    EXPECT_EQ(shownIds(), (std::vector<int>{41, 45, 9102, 9401}));
    play("tap m_pBtnAll");
    EXPECT_EQ(shownIds().size(), 8U);
}

TEST_F(TempleExchange, AsksBeforeItExchangesAndShowsARefusal) {
    // Cancelling must send nothing, so the same item is tapped again to confirm. It costs 10 of
    // the 35 stones, leaving 25. The refused exchange must leave that number as it is. The second
    // row is scrolled to before its cell is tapped.
    play(R"(tap m_pCellTable[0][2]/m_pBtn1
            expect text m_pLabelMessage "Exchange temple stones for Stone Idol?"
            tap onCancelClick
            expect unsent 605
            tap m_pCellTable[0][2]/m_pBtn1
            tap onOkClick
            expect sent 605 exactly {"MagicID": 9101}
            expect text m_pLabelMessage "It is yours!"
            tap onOkClick
            expect text m_pFrag#0 25
            scroll m_pCellTable 1
            tap m_pCellTable[1][2]/m_pBtn1
            tap onOkClick
            expect sent 605 exactly {"MagicID": 9501}
            expect text m_pLabelMessage "Not enough beads."
            tap onOkClick
            expect text m_pFrag#0 25
            tap m_pCellTable[1][2]/m_pName
            expect visible ZMagicDetailInfo)");
}

} // namespace
} // namespace game
