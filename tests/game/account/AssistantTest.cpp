/*
 * Checks which screen a row of the assistant window leads to, and whether that screen is presented
 * or replaces the current one. Openers registered for the target screens write to one shared list
 * instead of showing a screen. Each pass clears the list, opens the assistant, taps one row and
 * compares the entry that was recorded.
 */
#include "game/account/AccountScreens.h"
#include "game/account/assistant/ZAssistWindow.h"
#include "game/foundation/Openers.h"
#include "game/modes/ModeScreens.h"
#include "game/shop/ShopScreens.h"
#include "tests/support/GameFixture.h"

#include <fmt/format.h>

using namespace game;

namespace {

struct Opened {
    const screens::Screen* screen;
    screens::Opening how;
};

std::vector<Opened> g_opened;

// An opener's callback is handed the Opening but not the screen, so the screen is a template
// argument and each instantiation knows its own.
template <const screens::Screen& screen>
void record(screens::Opening how) {
    g_opened.push_back({&screen, how});
}

using Assistant = test::GameTest;

/// The screens that the rows lead to belong to other features; these stand in for them.
TEST_F(Assistant, EachRowLeadsToItsScreen) {
    using screens::Opening;
    const screens::Opener ladder(screens::WeeklyBattles, &record<screens::WeeklyBattles>);
    const screens::Opener hell(screens::HellTower, &record<screens::HellTower>);
    const screens::Opener heaven(screens::HeavenTower, &record<screens::HeavenTower>);
    const screens::Opener dungeons(screens::Dungeons, &record<screens::Dungeons>);
    const screens::Opener activities(screens::Activities, &record<screens::Activities>);
    logIn();
    const std::pair<int, Opened> rows[] = {
        {1, {&screens::WeeklyBattles, Opening::Present}}, {2, {&screens::HellTower, Opening::Replace}},
        {3, {&screens::HeavenTower, Opening::Replace}},   {4, {&screens::Dungeons, Opening::Replace}},
        {7, {&screens::Activities, Opening::Replace}},
    };
    for (const auto& [row, expected] : rows) {
        g_opened.clear();
        screens::open(screens::Assistant);
        play(fmt::format("until ZAssistWindow\nscroll m_pCellTable {0}\ntap m_pCellTable[{0}]/m_pBtn1", row));
        // Also guards the reads of g_opened[0] below, which need an entry.
        ASSERT_EQ(g_opened.size(), 1U) << row;
        EXPECT_EQ(g_opened[0].screen, expected.screen) << row;
        EXPECT_EQ(g_opened[0].how, expected.how) << row;
        // If the assistant is still the current window after the tap, it is closed without a fade,
        // so that the next row starts from a newly opened one.
        if (ZWindow::current() && ZWindow::current()->getClass() == "ZAssistWindow") {
            ZWindow::current()->dismissRootLayer(Fade::No);
        }
        play("wait 0.5");
    }
}

} // namespace
