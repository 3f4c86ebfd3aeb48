/*
 * Shows and edits the seven-card deck of an event, on top of the general deck windows, whose
 * lists, slots and saving it reuses. The overview reads the reward from the player, while the
 * editor keeps its own copy, which it drops when no slot holds that card. A touch in the editor
 * means one of three things: details once locked, a choice of reward while the black mask has a
 * parent, and an ordinary edit otherwise. Saving checks the deck and the reward, locks the editor
 * and hands over to `submit`.
 */
#include "game/battle/deck/EventDeck.h"

#include "game/battle/cards/ZCardDetailInfo.h"
#include "game/battle/cards/ZCardSelectCell.h"
#include "game/foundation/resources/ZThreadTextureCache.h"
#include "game/foundation/text/ZLocalString.h"
#include "game/foundation/ui/Glow.h"
#include "game/foundation/ui/ZUIHelper.h"
#include "game/foundation/window/TouchPriority.h"
#include "platform/controls/Button.h"
#include "platform/core/Clock.h"
#include "platform/core/Random.h"
#include "platform/render/Sprite.h"
#include "platform/text/Label.h"

namespace game {
namespace {

constexpr std::string_view kRewardKey = "RewardCard";
constexpr Point kOverviewMarkPlace{56, 38};
constexpr int kMaxDraws = 1000;

/// The mask shuts off all but the save button.
constexpr int kMaskPriority = priority::kAboveList;
constexpr int kMaskZ = 3;
constexpr int kSaveZ = 10;

// A uid of 0 means no reward, and an empty slot or cell never matches, whatever uid it still
// reports.
bool isReward(const ZUserCard& card, int rewardUId) {
    return rewardUId > 0 && card.getKeyCard() && card.getUserId() == rewardUId;
}

} // namespace

Uids drawEventDeck(const ZUserBag& bag, int leadership) {
    const Uids all = uidsOf(bag.getAllCardList());
    Uids deck;
    // The size test is part of the loop condition, so a bag of six never enters the loop and
    // yields an empty deck.
    for (int draw = 0; draw < kMaxDraws && std::ssize(all) >= kEventDeckSize; ++draw) {
        // Each attempt starts from the whole bag and erases what it draws, so no card comes twice.
        // With nine cards the bounds of the seven draws run 9, 8, 7, 6, 5, 4, 3.
        Uids candidates = all;
        deck.clear();
        while (std::ssize(deck) < kEventDeckSize) {
            const auto drawn = candidates.begin() + Random::below(static_cast<int>(candidates.size()));
            deck.push_back(*drawn);
            candidates.erase(drawn);
        }
        if (leadershipOf(bag, deck) <= leadership) {
            break;
        }
    }
    return deck;
}

// The base gets an empty layout name, so that the real layout is loaded once the members of both
// classes are bound.
EventDeckOverview::EventDeckOverview() : ZConfigMainWindow("") {
    bind("m_pSelectMark", m_pSelectMark);
    bind("m_pRewardTime", m_pRewardTime);
    load("ColosseumConfigMain.ccbi");
}

// The mark must not go to the pool with its cell.
EventDeckOverview::~EventDeckOverview() {
    m_pSelectMark->removeFromParent();
}

void EventDeckOverview::init() {
    ZConfigMainWindow::init();
    ZUIHelper::setButtonString(text("ZCOL_RECONFIG"), m_pBtnConfigCard);
    ZUIHelper::setButtonString(text("ZCOL_REDRAW"), m_pBtnConfigMagic);
    // The base only ever hides this button, so hiding it once is enough.
    m_pBtnStrong->setVisible(false);
    m_pSelectMark->removeFromParent();
    m_pSelectMark->setPosition(kOverviewMarkPlace);
}

void EventDeckOverview::resetUI() {
    // The mark comes off before the reload, which puts it on whichever cell holds the reward.
    // Without a match it stays off.
    m_pSelectMark->removeFromParent();
    m_pRewardTime->setVisible(m_hasReward);
    ZConfigMainWindow::resetUI();
}

Ref<Node> EventDeckOverview::tableCellAtIndex(ZTableView* table, int index) {
    Ref<Node> cell = ZConfigMainWindow::tableCellAtIndex(table, index);
    // The cast holds because the base makes nothing but ZCardSelectCell here.
    if (isReward(static_cast<ZCardSelectCell&>(*cell), m_player->intForKey(kRewardKey))) {
        ZUIHelper::addChild(cell, m_pSelectMark);
    }
    return cell;
}

void EventDeckOverview::touchedEvent(ZUserCard* card, int) {
    ZCardDetailInfo::show(card);
}

EventDeckEditor::EventDeckEditor()
    : ZConfigCardWindow(""), m_wasAutoRelease(ZThreadTextureCache::getInstance()->isAutoRelease()) {
    bind("m_pSelectMark", m_pSelectMark);
    bind("m_pBlackMask", m_pBlackMask);
    bind("m_pBtnNode", m_pBtnNode);
    bind("m_pBtnSelectReward", m_pBtnSelectReward);
    bind("m_pBtnRandom", m_pBtnRandom);
    bind("m_pBtnRollCard", m_pBtnRollCard);
    on("onRandomClick", &EventDeckEditor::onRandomClick);
    on("onRollCardClick", &EventDeckEditor::onRollCardClick);
    on("onSelectRewardClick", &EventDeckEditor::onSelectRewardClick);
    load("ColosseumConfigCard.ccbi");
    // The random fill shows the same few pictures over and over.
    ZThreadTextureCache::getInstance()->setAutoRelease(false);
}

EventDeckEditor::~EventDeckEditor() {
    // Has to happen before the base destructor gives the slots back to the pool, or the mark would
    // go with its slot.
    m_pSelectMark->removeFromParent();
    ZThreadTextureCache::getInstance()->setAutoRelease(m_wasAutoRelease);
}

void EventDeckEditor::init() {
    m_pBlackMask->setTouchPriority(kMaskPriority);
    for (const Ref<Node>& child : m_pBlackMask->getChildren()) {
        if (auto* wing = dynamic_cast<Button*>(child.get())) {
            wing->setTouchPriority(kMaskPriority);
        }
    }
    // A smaller value has to win the touch: save sits one below the mask and stays usable, these
    // three sit one above and are covered by it.
    m_pBtnSelectReward->setTouchPriority(kMaskPriority + 1);
    m_pBtnRandom->setTouchPriority(kMaskPriority + 1);
    m_pBtnRollCard->setTouchPriority(kMaskPriority + 1);
    m_pBtnSave->setTouchPriority(kMaskPriority - 1);
    ZUIHelper::addChild(getLayoutRoot(), m_filterBar.getMenuLayer());
    ZUIHelper::addChild(m_pBtnRandom->getParent(), m_pBtnSave, kSaveZ);
    m_pSelectMark->removeFromParent();
    m_pSelectMark->setPosition({0, 0});
    // Without a parent the mask stands for ordinary editing; `touchedEvent` tells the two modes
    // apart by it.
    m_pBlackMask->removeFromParent();
    ZConfigCardWindow::init();
}

void EventDeckEditor::initWithPlayer(ZPlayer* player) {
    ZConfigCardWindow::initWithPlayer(player);
    m_rewardUId = player->intForKey(kRewardKey);
}

void EventDeckEditor::resetUI(bool rewind) {
    // Goes first, since it may adopt the current player and thereby load the reward uid that the
    // mark needs.
    ZConfigCardWindow::resetUI(rewind);
    m_pBtnSelectReward->setVisible(m_hasReward);
    m_pBtnRollCard->setVisible(canDrawAgain());
    showRewardMark();
    if (m_locked) {
        for (const Ref<Node>& button : m_pBtnNode->getChildren()) {
            button->setVisible(false);
        }
    }
    checkReward();
}

void EventDeckEditor::showRewardMark() {
    m_pSelectMark->removeFromParent();
    m_pSelectMark->setVisible(m_hasReward);
    for (const Ref<ZCardWaitCell>& slot : m_cardSlots) {
        if (isReward(*slot, m_rewardUId)) {
            slot->addChild(m_pSelectMark);
            return;
        }
    }
    // No slot holds the reward any longer, so it is forgotten, and `onSaveClick` asks for a new
    // one.
    m_rewardUId = 0;
}

void EventDeckEditor::checkReward() {
    m_pBtnSelectReward->setEnabled(isFull());
    setGlow(m_pBtnSelectReward, isFull(), glow::kButton);
}

// Whether the card is a filled slot is settled first, because the base may empty that slot.
void EventDeckEditor::touchedEvent(ZUserCard* card, int tag) {
    const bool isFilledSlot = findCardSlot(card) && card->getKeyCard();
    if (m_locked) {
        if (isFilledSlot) {
            ZCardDetailInfo::show(card);
        }
    } else if (m_pBlackMask->getParent()) {
        if (isFilledSlot) {
            m_rewardUId = card->getUserId();
            resetUI(false);
        }
    } else {
        ZConfigCardWindow::touchedEvent(card, tag);
        // The base has just emptied the slot. If its card was the reward, the uid must go too, and
        // the reset takes the mark off.
        if (tag == static_cast<int>(EDetailBtn::TakeOut) && card->getUserId() == m_rewardUId) {
            m_rewardUId = 0;
            resetUI(false);
        }
    }
    checkReward();
}

void EventDeckEditor::tableCellTouched(ZTableView* table, Node* cell) {
    if (m_locked) {
        ZCardDetailInfo::show(dynamic_cast<ZUserCard*>(cell));
        return;
    }
    ZConfigCardWindow::tableCellTouched(table, cell);
    checkReward();
}

void EventDeckEditor::onSelectRewardClick() {
    playButtonSound();
    if (isFull()) {
        // From here a slot touch picks the reward, and a list touch finds no room in a full deck,
        // so touches leave the seven cards as they are.
        ZUIHelper::addChild(m_pBtnNode, m_pBlackMask, kMaskZ);
    } else {
        messageBox(text("ZCOL_CHOOSE_7_CARD"));
    }
}

void EventDeckEditor::onRandomClick() {
    playButtonSound();
    Random::seed(Clock::nowSeconds());
    const Uids deck = drawEventDeck(*m_bag, m_player->getLeader());
    if (deck.empty()) {
        refuseRandomDeck();
        return;
    }
    setCards(deck);
    // The bound of seven gives an index from 0 to 6, which fits because a deck that is not empty
    // has exactly seven cards.
    m_rewardUId = deck[Random::below(kEventDeckSize)];
    resetUI(true);
}

void EventDeckEditor::refuseRandomDeck() {
    messageBox(text("ZCOL_CHOOSE_7_CARD"));
}

void EventDeckEditor::onSaveClick() {
    playButtonSound();
    if (!isFull()) {
        messageBox(text("ZCOL_CHOOSE_7_CARD_FULL"));
    } else if (m_hasReward && m_rewardUId == 0) {
        messageBox(text("ZCOL_CHOOSE_1_REWARD"));
    } else {
        // Locked and redrawn before `submit`, so the buttons are gone and touches no longer edit
        // while the event handles the deck.
        m_locked = true;
        resetUI(false);
        submit();
    }
}

} // namespace game
