/*
 * Checks the deck overview and its editor for rules that depend on the player's level, the slots
 * and the cards at hand. The fixture logs in, changes the player and the current deck in memory
 * and then opens the overview, from which openEditor goes on to the cards. Results are read from
 * the nodes, from the editor's list of user ids and from the requests that were sent or held back.
 */
#include "game/battle/deck/ZConfigCardWindow.h"
#include "game/foundation/Screens.h"
#include "game/foundation/config/ZGameConfig.h"
#include "game/foundation/net/TypedRequests.h"
#include "game/foundation/ui/Glow.h"
#include "game/foundation/ui/ZUIHelper.h"
#include "platform/text/Label.h"
#include "tests/support/PlayFixture.h"

#include <gmock/gmock.h>

namespace game {
namespace {

using testing::ElementsAre;

class DeckWindows : public test::PlayTest {
protected:
    /// The veteran at another level, with these cards and no magics.
    void openOverview(int level, Uids cards) {
        play("include common/login.steps");
        // Level and decks are changed before the window opens, so it is built from them at once.
        ZPlayer::currPlayer()->setLevel(level);
        ZUserBag::getInstance()->updateCurrCardGroup(std::move(cards));
        ZUserBag::getInstance()->updateCurrMagicGroup(Uids());
        play("tap m_pBtnMenu#203\nuntil ZConfigMainWindow");
    }

    ZConfigCardWindow& openEditor() {
        play("tap m_pBtnConfigCard\nuntil ZConfigCardWindow");
        return find<ZConfigCardWindow>("ZConfigCardWindow");
    }

    bool glows(const std::string& target) { return find(target).childByTag(glow::kNewTag); }
};

TEST_F(DeckWindows, OnlyTheFirstLockedSlotSaysWhenItOpens) {
    openOverview(12, {1, 2});
    // Several slots are locked at level 12, yet the text appears twice in all: once among the
    // cards and once among the magics.
    play(R"(expect text m_pCardTable[1][0]/m_pLockInfo "Opens at Lv15"
            expect text m_pMagicNode#1/m_pLockInfo "Opens at Lv16"
            expect count ~"Opens at" 2
            expect count onCardGroudClick 2
            shot deck-locked-slots.png)");
    EXPECT_EQ(unlockCaption(ZSelType::Cards, 2), "") << "no level has exactly two slots";
}

TEST_F(DeckWindows, WhatALevelOpenedGlowsUntilTheOverviewIsLeft) {
    openOverview(10, {1});
    play("tap btn_back\nuntil ZMainCityWindow");
    for (const int setting : {settings::kNewCardSlot, settings::kNewMagicSlot, settings::kNewDeck}) {
        // Sets the marks by hand that say something new was opened and not yet seen.
        ZGameConfig::setConfig(setting, 1);
    }
    for (const bool isFirstVisit : {true, false}) {
        play("tap m_pBtnMenu#203\nuntil ZConfigMainWindow");
        // A redraw hands the cells out anew.
        notifications().post(ZConfigRequest::kGroupSelected);
        // The glow has to survive the redraw within the first visit and be gone on the second,
        // since leaving the overview uses the marks up.
        EXPECT_EQ(glows("m_pCardTable[0][4]"), isFirstVisit);
        EXPECT_EQ(glows("m_pMagicNode#0/ZMagicCell"), isFirstVisit);
        EXPECT_EQ(glows("onCardGroudClick#1"), isFirstVisit);
        // The slot next to it was open before, so it must not glow even on the first visit.
        EXPECT_FALSE(glows("m_pCardTable[0][3]"));
        play("tap btn_back\nuntil ZMainCityWindow");
    }
}

TEST_F(DeckWindows, AnotherPlayersEmptyDeckLeavesTheViewersAlone) {
    play("include common/login.steps");
    // The level is set but no deck, so the window has to cope with a player whose cards are not
    // there.
    ZPlayer* other = ZPlayer::createWithBag();
    other->setLevel(12);
    screens::openDeck(other);
    // The viewer has no edit button, sees one deck and no hints about levels, and leaving must not
    // send a change of the viewer's own deck.
    play(R"(until ZConfigMainWindow
            expect hidden m_pBtnConfigCard
            expect count onCardGroudClick 1
            expect absent ~"Opens at"
            tap btn_back
            until ZMainCityWindow
            expect unsent 302)");
}

TEST_F(DeckWindows, SlotsAreALimitAndLeadershipIsOnlyAWarning) {
    openOverview(1, {1, 2});
    const ZConfigCardWindow& editor = openEditor();
    // Two taps, but at level 1 there is room for three cards: the first tap adds 36 to {1, 2} and
    // the second finds no slot.
    play("tap m_pCellTable[0]\nwait 0.5\ntap m_pCellTable[0]\nwait 0.5");
    EXPECT_THAT(editor.getConfigingUIds(), ElementsAre(1, 2, 36));
    // The colour warns that leadership is exceeded, yet the save below still goes out.
    EXPECT_EQ(find<Label>("m_pHeroLeader").getColor(), ZUIHelper::kShortColor);
    play(R"(tap m_pBtnSave
            expect sent 303 exactly {"GroupID": 0, "Cards": [1, 2, 36]})");
}

TEST_F(DeckWindows, AnEmptyDeckIsNotSaved) {
    openOverview(1, {});
    openEditor();
    // The message replaces the request, so an empty list never reaches the server.
    play(R"(tap m_pBtnSave
            expect text m_pLabelMessage "A deck needs at least one card."
            expect unsent 303)");
}

TEST_F(DeckWindows, AFreshCardListDropsTheEditsFromTheSlotsToo) {
    openOverview(42, {1});
    const ZConfigCardWindow& editor = openEditor();
    play("tap m_pCellTable[0]\nwait 0.5");
    // The update resets the editor to the saved deck {1}, and 36 returns to the list.
    notifications().post(ZCommonRequest::kCardsUpdated);
    play("tap m_pCellTable[0]\nwait 0.5");
    // At level 42 there is room to spare, so an edit left behind in the slots would show here as a
    // further entry.
    EXPECT_THAT(editor.getConfigingUIds(), ElementsAre(1, 36));
}

TEST_F(DeckWindows, AnEditorThatClosesDuringAFlightReturnsCleanCells) {
    openOverview(42, {1});
    ZConfigCardWindow& editor = openEditor();
    // Held by a reference because the slot is examined after the editor has gone.
    const Ref<Node> slot = &find("m_pCards[1]");
    const int children = slot->getChildCount();
    // Calls the table's callback directly, so that no frame passes between the tap and the checks
    // that follow.
    static_cast<ZTableViewDelegate&>(editor).tableCellTouched(nullptr, &find("m_pCellTable[0]"));
    // The extra child belongs to the flight, which shows that it is under way when the editor
    // closes.
    EXPECT_GT(slot->getChildCount(), children);
    editor.dismissRootLayer(Fade::No);
    play("wait 1");
    // Anything the flight had left on the slot would turn up again on the cell's next use.
    EXPECT_EQ(slot->getChildCount(), children);
}

} // namespace
} // namespace game
