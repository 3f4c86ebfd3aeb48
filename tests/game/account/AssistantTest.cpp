#include "game/account/assistant/ZAssistWindow.h"
#include "game/foundation/Openers.h"
#include "tests/support/GameFixture.h"

#include <fmt/format.h>

using namespace game;

namespace {

struct Opened {
    screens::Screen screen;
    screens::Opening how;
};

std::vector<Opened> g_opened;

template <screens::Screen screen>
void record(screens::Opening how) {
    g_opened.push_back({screen, how});
}

using Assistant = test::GameTest;

/// The screens that the rows lead to belong to other features; these stand in for them.
TEST_F(Assistant, EachRowLeadsToItsScreen) {
    using screens::Opening;
    using screens::Screen;
    const screens::Opener ladder(Screen::WeeklyBattles, &record<Screen::WeeklyBattles>);
    const screens::Opener hell(Screen::HellTower, &record<Screen::HellTower>);
    const screens::Opener heaven(Screen::HeavenTower, &record<Screen::HeavenTower>);
    const screens::Opener dungeons(Screen::Dungeons, &record<Screen::Dungeons>);
    const screens::Opener activities(Screen::Activities, &record<Screen::Activities>);
    logIn();
    const std::pair<int, Opened> rows[] = {
        {1, {Screen::WeeklyBattles, Opening::Present}}, {2, {Screen::HellTower, Opening::Replace}},
        {3, {Screen::HeavenTower, Opening::Replace}},   {4, {Screen::Dungeons, Opening::Replace}},
        {7, {Screen::Activities, Opening::Replace}},
    };
    for (const auto& [row, expected] : rows) {
        g_opened.clear();
        screens::open(Screen::Assistant);
        play(fmt::format("until ZAssistWindow\nscroll m_pCellTable {0}\ntap m_pCellTable[{0}]/m_pBtn1", row));
        ASSERT_EQ(g_opened.size(), 1U) << row;
        EXPECT_EQ(g_opened[0].screen, expected.screen) << row;
        EXPECT_EQ(g_opened[0].how, expected.how) << row;
        if (ZWindow::current() && ZWindow::current()->getClass() == "ZAssistWindow") {
            ZWindow::current()->dismissRootLayer(false);
        }
        play("wait 0.5");
    }
}

} // namespace
