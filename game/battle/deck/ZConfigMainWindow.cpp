/*
 * Shows a player's current deck with its cards, magics and key figures, and leads to the editors.
 * Everything is drawn from the bag by `resetUI`, which runs when a player is set and again
 * whenever the server's answer to a change of deck, a save or a strengthening is announced.
 * Choosing another deck therefore only posts a request, and the redraw follows from the answer. A
 * window that gets no player before it enters the screen takes the current one. The hints for new
 * slots are shown on entering and cleared on leaving.
 */
#include "game/battle/deck/ZConfigMainWindow.h"

#include "game/battle/BattleScreens.h"
#include "game/battle/cards/ZCardDetailInfo.h"
#include "game/battle/cards/ZCardSelectCell.h"
#include "game/battle/cards/ZMagicDetailInfo.h"
#include "game/battle/deck/ZConfigMagicWindow.h"
#include "game/foundation/Openers.h"
#include "game/foundation/config/Lessons.h"
#include "game/foundation/config/PlayerTables.h"
#include "game/foundation/config/ZGameConfig.h"
#include "game/foundation/dialogs/ZMessageBox.h"
#include "game/foundation/guide/GuideHooks.h"
#include "game/foundation/list/ZCellHelper.h"
#include "game/foundation/net/TypedRequests.h"
#include "game/foundation/text/Numerals.h"
#include "game/foundation/text/ZLocalString.h"
#include "game/foundation/tween/CallFunc.h"
#include "game/foundation/ui/Glow.h"
#include "platform/controls/Button.h"
#include "platform/render/Sprite.h"
#include "platform/text/Label.h"

#include <fmt/format.h>

namespace game {
namespace {

const Registered<ZConfigMainWindow> kRegistered;

// A given player is shown read-only; null opens the current player's own deck with its buttons.
const screens::Provider kOpensDeck(screens::openDeck, [](ZPlayer* player) {
    if (player) {
        ZConfigMainWindow::showReadOnly(player);
    } else {
        present<ZConfigMainWindow>();
    }
});
const screens::Provider kOpensCardEditor(screens::replaceWithCardEditor,
                                         [] { ZConfigCardWindow::create()->replaceRootLayer(Fade::Yes); });
const screens::Provider kOpensMagicEditor(screens::replaceWithMagicEditor,
                                          [] { ZConfigMagicWindow::create()->replaceRootLayer(Fade::Yes); });

constexpr int kTabs = 4;
constexpr float kSlotHintScale = 0.65F;

} // namespace

ZConfigMainWindow::ZConfigMainWindow(std::string_view layout) {
    bind("m_pHeroLevel", m_pHeroLevel);
    bind("m_pHeroName", m_pHeroName);
    bind("m_pHeroHP", m_pHeroHP);
    bind("m_pHeroLeadPower", m_pHeroLeadPower);
    bind("m_pHeroExp", m_pHeroExp);
    bind("m_pGroudNode", m_pGroudNode);
    bind("m_pCardTable", m_pCardTable);
    bind("m_pBtnConfigCard", m_pBtnConfigCard);
    bind("m_pBtnConfigMagic", m_pBtnConfigMagic);
    bind("m_pBtnStrong", m_pBtnStrong);
    bindByTag("m_pMagicBg", m_pMagicBg);
    bindByTag("m_pMagicNode", m_pMagicNode);
    on("onConfigCardClick", &ZConfigMainWindow::onConfigCardClick);
    on("onConfigMagicClick", &ZConfigMainWindow::onConfigMagicClick);
    on("onCardGroudClick", &ZConfigMainWindow::onCardGroudClick);
    on("onStrongClick", [] { screens::open(screens::Strengthening); });
    load(layout, {"ui/cardconfig960.plist"});
}

ZConfigMainWindow::~ZConfigMainWindow() {
    ZCellHelper::recycle(this);
    ZUserBag::removeAllTexture();
}

void ZConfigMainWindow::showReadOnly(ZPlayer* player) {
    const Ref<ZConfigMainWindow> window = build<ZConfigMainWindow>();
    // Set before the player, whose arrival triggers `resetUI`, which reads the flag. The player in
    // turn is set before the window is presented, or `onEnter` would take the current one.
    window->setReadOnly(true);
    window->initWithPlayer(player);
    window->presentRootLayer(Fade::Yes);
}

void ZConfigMainWindow::init() {
    ZWindow::init();
    m_pCardTable->setZDataSource(this);
    for (int slot = 0; slot < kDeckMagicSlots; ++slot) {
        placeMagicSlot(slot, *m_pMagicNode[slot], *m_pMagicBg[slot], *this);
    }
    for (const std::string_view change :
         {ZConfigRequest::kGroupSelected, ZConfigRequest::kCardsSaved, ZConfigRequest::kMagicsSaved,
          ZStrongRequest::kCardStrengthened, ZStrongRequest::kMagicStrengthened}) {
        observe(change, [this] {
            // Ends the wait that `onCardGroudClick` began, then redraws from the bag.
            stopAIV();
            resetUI();
        });
    }
}

void ZConfigMainWindow::initWithPlayer(ZPlayer* player) {
    m_player = player;
    // Remembered so that `onBackClick` can tell whether the player leaves with another deck than
    // at the start.
    m_groupAtStart = bag().getCurrGroupIndex();
    m_pHeroLevel->setString(fmt::format("Lv{}", player->getLevel()));
    m_pHeroName->setString(player->getName());
    showNumber(*m_pHeroHP, ZHero::forLevel(player->getLevel()).hp);
    // The experience goal is that of the next level, with the level capped first: at the highest
    // level or above it, the entry looked up is one past the highest.
    const ZHero& next = ZHero::forLevel(std::min(player->getLevel(), ZHero::kMaxLevel) + 1);
    m_pHeroExp->setString(fmt::format("{}/{}", player->getExp(), next.exp));
    resetUI();
}

int ZConfigMainWindow::openedCardGroupNum() const {
    return ZHero::forLevel(m_player->getLevel()).decks;
}

void ZConfigMainWindow::resetUI() {
    // An announcement may come before a player is set, and everything below needs one.
    if (!m_player) {
        return;
    }
    m_cards = bag().getCardsInCurrGroup();
    m_pHeroLeadPower->setString(fmt::format("{}/{}", leadershipOf(bag(), m_cards), m_player->getLeader()));
    showTabs();
    if (m_readOnly) {
        for (Button* button : {m_pBtnConfigCard, m_pBtnConfigMagic, m_pBtnStrong}) {
            button->setVisible(false);
        }
    }
    m_pCardTable->reloadData(true);
    m_pCardTable->setTouchEnabled(false);
    showMagics();
}

void ZConfigMainWindow::showTabs() {
    for (int group = 0; group < kTabs; ++group) {
        if (auto* tab = m_pGroudNode->childByTag<Button>(group)) {
            // With two decks open and the second in use, tabs 0 and 1 are visible, and tab 1 is
            // disabled because it is already chosen. Read-only windows show the first tab alone.
            tab->setVisible(m_readOnly ? group == 0 : group < openedCardGroupNum());
            tab->setEnabled(group != bag().getCurrGroupIndex());
        }
    }
}

void ZConfigMainWindow::showNewSlotHints() {
    // Marks just the last opened slot, and only while its setting is on: with six open that is
    // index 5. For all others the glow is switched off, so the same method also clears old hints.
    const auto isNew = [](int setting, int index, int opened) {
        return index == opened - 1 && ZGameConfig::getIntValue(setting) != 0;
    };
    for (int slot = 0; slot < kDeckCardSlots; ++slot) {
        setGlow(m_pCardTable->getShownDataCell(slot), isNew(settings::kNewCardSlot, slot, openedCardNum()),
                glow::kRound, glow::kNewTag, kSlotHintScale);
    }
    for (int slot = 0; slot < kDeckMagicSlots; ++slot) {
        setGlow(m_magicSlots[slot].cell, isNew(settings::kNewMagicSlot, slot, openedMagicNum()), glow::kRound,
                glow::kNewTag, kSlotHintScale);
    }
    for (int group = 0; group < kTabs; ++group) {
        setGlow(m_pGroudNode->childByTag(group), isNew(settings::kNewDeck, group, openedCardGroupNum()), glow::kButton);
    }
}

float ZConfigMainWindow::cellHeightForTable(ZTableView*) {
    return selectCellSize().height;
}

Ref<Node> ZConfigMainWindow::tableCellAtIndex(ZTableView* table, int index) {
    // A cell that the table hands back is reused before the pool is asked. It may have shown
    // another card, so every property is set again below.
    Ref<ZCardSelectCell> cell = dynamic_cast<ZCardSelectCell*>(table->dequeueCell());
    if (!cell) {
        cell = ZCellHelper::popCell<ZCardSelectCell>();
    }
    const bool isFilled = index < std::ssize(m_cards);
    cell->setTouchedDelegate(this);
    cell->setUserCard(isFilled ? bag().cardByUId(m_cards[index]) : nullptr);
    // A card beyond the opened slots is shown unlocked. With seven open and five cards, 5 and 6
    // are empty and 7 to 9 locked.
    cell->setLocked(!isFilled && index >= openedCardNum());
    cell->setLockInfo(lockCaption(ZSelType::Cards, index));
    cell->resetUI(true);
    return cell;
}

void ZConfigMainWindow::touchedEvent(ZUserCard* card, int) {
    // In a read-only window the panel gets no button that leads to the editor.
    ZCardDetailInfo::show(card, nullptr, true, m_readOnly ? EDetailBtn::None : EDetailBtn::Configure);
}

void ZConfigMainWindow::touchedEvent(ZUserMagic* magic, int) {
    ZMagicDetailInfo::show(magic, nullptr, true, m_readOnly ? EDetailBtn::None : EDetailBtn::Configure);
}

void ZConfigMainWindow::onCardGroudClick(int group) {
    playButtonSound();
    if (!showsCurrentPlayer()) {
        return;
    }
    // The old tab can be pressed again, but the shown deck stays until the answer arrives and
    // `showTabs` disables the new one.
    if (auto* chosen = m_pGroudNode->childByTag<Button>(bag().getCurrGroupIndex())) {
        chosen->setEnabled(true);
    }
    startAIV();
    post(ZConfigRequest::create(ZConfigType::Group, group));
}

void ZConfigMainWindow::onConfigCardClick() {
    playButtonSound();
    ZConfigCardWindow::create()->presentRootLayer(Fade::Yes);
}

void ZConfigMainWindow::onConfigMagicClick() {
    playButtonSound();
    ZConfigMagicWindow::create()->presentRootLayer(Fade::Yes);
}

// Leaving with an empty deck falls back to the first one. Leaving with another deck than at the
// start first tells the player which one is now in use, counted from one, so index 2 reads 3; the
// window closes with the message. Otherwise it closes at once.
void ZConfigMainWindow::onBackClick() {
    const int group = bag().getCurrGroupIndex();
    if (bag().getCardsInCurrGroup().empty()) {
        // Nobody can fight with an empty deck, and the first is never empty.
        if (showsCurrentPlayer()) {
            post(ZConfigRequest::create(ZConfigType::Group, 0));
        }
        ZWindow::onBackClick();
    } else if (group != m_groupAtStart) {
        ZMessageBox::show(text("ZCFG_CHG_CARG_TIP", std::to_string(group + 1)), {}, ZMessageBox::Buttons::Ok,
                          ZCallFuncI::create(static_cast<ZWindow*>(this), &ZWindow::dismissRootLayer, Fade::Yes));
    } else {
        ZWindow::onBackClick();
    }
}

void ZConfigMainWindow::onEnter() {
    ZWindow::onEnter();
    if (!m_player) {
        setNeedLockInfo(true);
        initWithPlayer(ZPlayer::currPlayer());
    }
    // Comes after the player is set, since the numbers of opened slots depend on the level.
    showNewSlotHints();
}

void ZConfigMainWindow::onExit() {
    ZWindow::onExit();
    for (const int setting : {settings::kNewCardSlot, settings::kNewMagicSlot, settings::kNewDeck}) {
        // Each write goes to the disk.
        if (ZGameConfig::getIntValue(setting) != 0) {
            ZGameConfig::setConfig(setting, 0);
        }
    }
    // With the settings now off, this pass removes the glows. It needs a player for the number of
    // opened decks.
    if (m_player) {
        showNewSlotHints();
    }
}

void ZConfigMainWindow::didMoveToWindow(Node* parent) {
    if (!parent) {
        return;
    }
    // Due once the step before is passed. The inner function copies the guide, step and node,
    // because these parameters are gone by the time the script is built.
    const auto click = [](int guide, int step, Node* node) {
        return GuideHook{guide, step, isGuidePassed(guide, step - 1),
                         [=](GuideScript& s) { s.click(step, node).remove(); }};
    };
    const auto showThirdCard = [this](GuideScript& script) {
        // Looked up when the script is built rather than when the entries are listed; a missing
        // cell gives a null target.
        auto* third = dynamic_cast<ZCardSelectCell*>(m_pCardTable->getShownDataCell(2));
        script.chat(13).click(14, third ? third->getSpriteRace() : nullptr).remove();
    };
    // The guides for the deck, the magics, strengthening and replacing a card continue here
    // between visits to the editors, whose own entries take the steps in between.
    startFirstGuide(this, {click(lessons::kFirstDeck, 4, m_pBtnConfigCard),
                           {lessons::kFirstDeck, 13, isGuidePassed(lessons::kFirstDeck, 12), showThirdCard},
                           click(lessons::kFirstDeck, 17, getBackButton()),
                           click(lessons::kFirstMagic, 3, m_pBtnConfigMagic),
                           nextGuideChat(lessons::kFirstMagic, 8),
                           click(lessons::kStrengthening, 21, m_pBtnConfigCard),
                           click(lessons::kReplacingACard, 3, m_pBtnConfigCard),
                           nextGuideChat(lessons::kReplacingACard, 12),
                           click(lessons::kNewCard, 4, m_pBtnConfigCard)});
}

} // namespace game
