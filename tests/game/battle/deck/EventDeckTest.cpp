/*
 * Drives the screens that set up a seven-card deck and its reward card by scripted taps, and
 * compares the uids that the editor ends up with. The fixture is also the screens' delegate: when
 * the editor reports an event, the fixture writes the editor's cards and reward back to the
 * player. A test deals a bag first and then opens the editor on it, and may deal again while the
 * editor is open.
 */
#include "Classes/data/ZString.h"
#include "game/battle/draw/ZDrawCardAnimation.h"
#include "game/battle/draw/ZDrawConfig.h"
#include "game/foundation/resources/ZThreadTextureCache.h"
#include "tests/support/PlayFixture.h"

#include <gmock/gmock.h>

#include <set>

namespace game {
namespace {

using testing::ElementsAre;

class EventDeck : public test::PlayTest, public ZDrawCardDelegate {
protected:
    EventDeck() {
        play("include common/login.steps");
        m_player = ZPlayer::createWithBag();
        m_player->setLevel(30);
        m_player->setLeader(60);
    }

    /// Cards with the uids 1, 2, 3..., of which the first `inDeck` are chosen.
    void deal(std::initializer_list<int> cardIds, int inDeck = 0) {
        ZUserBag::Cards::List cards;
        for (const int id : cardIds) {
            cards.push_back(make<ZUserCardObject>(id, 10));
            cards.back()->setUserId(static_cast<int>(cards.size()));
        }
        // The uids are read before the move below, after which the list can no longer be relied
        // on. Cutting them to `inDeck` keeps the lowest uids, so 6 gives 1 to 6 and the default of
        // 0 an empty deck.
        Uids deck = uidsOf(cards);
        deck.resize(inDeck);
        m_player->getBag()->updateCardList(std::move(cards));
        m_player->getBag()->updateCurrCardGroup(deck);
    }

    // The tap reports Configure, but this delegate opens nothing in answer, so the editor is then
    // shown by hand. It comes up over ZDrawConfigMain, which is on screen again after a save.
    ZDrawConfigCard& openEditor(bool hasReward) {
        ZDrawConfigMain::showWithPlayer(m_player, hasReward, this, false);
        play("until ZDrawConfigMain\ntap m_pBtnConfigCard");
        ZDrawConfigCard::showWithPlayer(m_player, hasReward, this);
        play("until ZDrawConfigCard");
        return find<ZDrawConfigCard>("ZDrawConfigCard");
    }

    // Closes the box as well, so that the next step reaches the editor again.
    void expectRefusal(const std::string& button, const std::string& message) {
        play("tap " + button + "\nexpect contains m_pLabelMessage \"" + message + "\"\ntap ZMessageBox/onOkClick");
    }

    int numberOfCardInDraw(ZDrawCardAnimation*) override { return 0; }
    int cardIdAtIndex(ZDrawCardAnimation*, int) override { return 0; }
    std::optional<std::string> drawCardEvent(ZWindow* sender, DrawEvent event) override {
        m_events.push_back(event);
        // Events from ZDrawConfigMain are recorded but must not touch the player, for that window
        // has no choice of its own to store.
        if (const auto* editor = dynamic_cast<ZDrawConfigCard*>(sender)) {
            m_player->getBag()->updateCurrCardGroup(editor->getConfigingUIds());
            m_player->setData(ZString::createWithInteger(editor->getRewardUId()), "RewardCard");
        }
        return std::nullopt;
    }

    Ref<ZPlayer> m_player;
    std::vector<DrawEvent> m_events;
};

TEST_F(EventDeck, SevenCardsAndARewardAreSavedThroughTheDelegate) {
    deal({1001, 1002, 2001, 2002, 3001, 3002, 4001, 4002, 1005}, 6);
    const ZDrawConfigCard& editor = openEditor(true);
    expectRefusal("m_pBtnSave", "Fill all seven");
    // Six cards are not enough to pick a reward. The list runs from the highest uid down, so its
    // first cell is card 9, which becomes the seventh.
    play("expect disabled m_pBtnSelectReward\ntap m_pCellTable[0]\nwait 0.5");
    expectRefusal("m_pBtnSave", "Pick one");

    // The mask shuts off the list and the other buttons.
    play("tap m_pBtnSelectReward\ntap m_pCards[2]\ntap m_pBtnRandom\nshot event-deck-reward.png\ntap m_pBtnSave");
    EXPECT_THAT(editor.getConfigingUIds(), ElementsAre(1, 2, 3, 4, 5, 6, 9));
    // The reward is a uid, not a place: m_pCards[2] counts from 0 and holds card 3.
    EXPECT_EQ(editor.getRewardUId(), 3);
    play(R"(expect hidden m_pBtnSave
            tap m_pCards[0]
            until ZCardDetailInfo
            expect hidden onConfigClick
            tap btn_back
            until ZDrawConfigCard)");

    // Reports the save as done. Until then the editor stays open with its save button hidden, and
    // a card's details do not offer onConfigClick.
    ZDrawCardAnimation::postSave();
    play(R"(until ZDrawConfigMain
            expect text m_pCardTable[1][1]/m_pName Erawan
            expect visible m_pCardTable[0][2]/m_pSelectMark
            shot event-deck.png
            tap m_pBtnConfigMagic
            tap btn_back
            until ZMainCityWindow
            expect unsent 302)");
    // The last event comes from the tap on m_pBtnConfigMagic. Going back from the main window
    // reports nothing.
    EXPECT_THAT(m_events, ElementsAre(DrawEvent::Configure, DrawEvent::Save, DrawEvent::DrawAgain));
    EXPECT_TRUE(ZThreadTextureCache::getInstance()->isAutoRelease());
}

TEST_F(EventDeck, TheRewardGoesWithItsCard) {
    deal({1001, 1002, 2001, 2002, 3001, 3002, 4001}, 7);
    // Must be set before the editor opens, since that is when the stored reward is taken up.
    m_player->setData(ZString::createWithInteger(2), "RewardCard");
    const ZDrawConfigCard& editor = openEditor(true);
    EXPECT_EQ(editor.getRewardUId(), 2);
    play(R"(tap m_pCards[1]
            until ZCardDetailInfo
            tap onConfigClick
            until ZDrawConfigCard
            tap m_pCellTable[0]
            wait 0.5)");
    // Card 2 left the deck through its details and was then the one card in the list. The tap puts
    // it back in its old second place, but its role as reward is not restored.
    EXPECT_THAT(editor.getConfigingUIds(), ElementsAre(1, 2, 3, 4, 5, 6, 7));
    EXPECT_EQ(editor.getRewardUId(), 0);
}

TEST_F(EventDeck, TheRandomFillNeedsSevenCardsAndKeepsToTheLeadershipIfItCan) {
    deal({1001, 1002, 2001, 2002, 3001, 3002}, 2);
    const ZDrawConfigCard& editor = openEditor(false);
    expectRefusal("m_pBtnRandom", "seven cards");
    EXPECT_THAT(editor.getConfigingUIds(), ElementsAre(1, 2));

    // Only the first seven fit.
    deal({1001, 1002, 2001, 2002, 3001, 3002, 4001, 1005, 2005});
    // The bag has changed under the open editor, which must work from the new cards, as card 7 was
    // not there when it opened. With 27 the fill has to come out as cards 1 to 7 in some order,
    // which leaves 9 and 8 in the list.
    m_player->setLeader(27);
    play("tap m_pBtnRandom\nshot event-deck-random.png");
    EXPECT_THAT(editor.getConfigingUIds(), testing::UnorderedElementsAre(1, 2, 3, 4, 5, 6, 7));
    EXPECT_THAT(editor.getConfigingUIds(), testing::Contains(editor.getRewardUId()));
    EXPECT_THAT(editor.getShownUIds(), ElementsAre(9, 8));

    // No seven cards fit a leadership of 1, and still seven come back. The set drops duplicates,
    // so a size of 7 also shows that no card was drawn twice.
    const Uids hopeless = drawEventDeck(*m_player->getBag(), 1);
    EXPECT_EQ(std::set<int>(hopeless.begin(), hopeless.end()).size(), 7U);
}

} // namespace
} // namespace game
