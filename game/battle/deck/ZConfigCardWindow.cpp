/*
 * Edits the current deck by moving uids between two lists: the deck in slot order and the owned
 * objects left over. A touch on a list cell fills the first free slot, and the take-out button of
 * a detail panel empties one; both change the lists at once and let a ghost cell play the move.
 * When the ghost is done, `onAnimaEnd` redraws its slot and the list. The bag is only read here:
 * saving posts the deck, a successful save closes the window, and news of changed cards or magics
 * reloads the deck from the bag.
 */
#include "game/battle/deck/ZConfigCardWindow.h"

#include "game/battle/cards/ZCardDetailInfo.h"
#include "game/battle/cards/ZCardSelectCell.h"
#include "game/battle/cards/ZMagicDetailInfo.h"
#include "game/battle/cards/ZMagicSelectCell.h"
#include "game/foundation/config/Lessons.h"
#include "game/foundation/list/ZCellHelper.h"
#include "game/foundation/net/TypedRequests.h"
#include "game/foundation/text/ZLocalString.h"
#include "game/foundation/tween/Commands.h"
#include "game/foundation/ui/Glow.h"
#include "game/foundation/ui/ZUIHelper.h"
#include "platform/controls/Button.h"
#include "platform/render/Sprite.h"
#include "platform/text/Label.h"

#include <fmt/format.h>

namespace game {
namespace {

const Registered<ZConfigCardWindow> kRegistered;

constexpr int kLeastListCells = 6;
constexpr float kListCellOverlap = 3;
/// Of a list cell whose card is on its way to a slot.
constexpr std::uint8_t kLeavingOpacity = 50;
constexpr Point kFlyingCardScale{0.806F, 0.602F};
constexpr float kDepartedScale = 0.1F;

// Rows of five run downwards: index 7 is row 1, column 2, and lands at (130, -63).
Point cardPosByIndex(int index) {
    const auto [row, column] = std::div(index, kDeckSlotsInRow);
    return {65.0F * static_cast<float>(column), -63.0F * static_cast<float>(row)};
}

} // namespace

ZConfigCardWindow::ZConfigCardWindow(std::string_view layout) {
    bind("m_pHeroLeader", m_pHeroLeader);
    bind("m_pHeroCards", m_pHeroCards);
    bind("m_pHeroCardNum", m_pHeroCardNum);
    bind("m_pCards", m_pCards);
    bind("m_pMagics", m_pMagics);
    bind("m_pBtnSave", m_pBtnSave);
    on("onSaveClick", &ZConfigCardWindow::onSaveClick);
    load(layout);
}

ZConfigCardWindow::~ZConfigCardWindow() {
    // The slots go back to the pool, which must not get the ghosts of unfinished animations with them.
    for (const Ref<Node>& ghost : m_ghosts) {
        ghost->removeFromParent();
    }
}

Ref<ZConfigCardWindow> ZConfigCardWindow::create() {
    Ref<ZConfigCardWindow> editor = build<ZConfigCardWindow>();
    // With no player set yet, this adopts the current one and fills the slots and the list.
    editor->resetUI(true);
    return editor;
}

// Has to run before `initWithPlayer`, which fills the slots that are made here. All ten card slots
// are made; `showCards` locks the surplus.
void ZConfigCardWindow::init() {
    ZSelectCommon::init();
    m_pCellTable->setDirection(ScrollDirection::Horizontal);
    for (int index = 0; index < kDeckCardSlots; ++index) {
        const Ref<ZCardWaitCell> cell = ZCellHelper::popCell<ZCardWaitCell>();
        cell->setTouchedDelegate(this);
        cell->setPosition(cardPosByIndex(index));
        m_pCards->addChild(cell);
        m_cardSlots[index] = cell;
    }
    for (int index = 0; index < kDeckMagicSlots; ++index) {
        Node& frame = *m_pMagics->childAt(index);
        // The layout must keep the ground sprite as the second child of each magic frame.
        placeMagicSlot(index, frame, *frame.childAt<Sprite>(1), *this);
    }

    // A saved deck closes the editor, whichever kind was saved.
    for (const std::string_view saved : {ZConfigRequest::kCardsSaved, ZConfigRequest::kMagicsSaved}) {
        onSuccess(saved, [this] { dismissRootLayer(Fade::Yes); });
    }
    for (const std::string_view changed : {ZCommonRequest::kCardsUpdated, ZCommonRequest::kMagicsUpdated}) {
        observe(changed, [this] {
            // The news can arrive before a player is set, and `reloadDeck` needs the player and
            // the bag.
            if (m_player) {
                reloadDeck();
                resetUI(false);
            }
        });
    }
    // Put off until after `init`, because `updateData` looks at the player, who is set later.
    scheduleOnce("updateData", 0, [this] { updateData(); });
}

void ZConfigCardWindow::updateData() {
    if (showsCurrentPlayer()) {
        refreshOwned();
    }
}

void ZConfigCardWindow::initWithPlayer(ZPlayer* player) {
    m_player = player;
    m_bag = player->getBag();
    reloadDeck();
}

// The deck and the remaining list hold the edited kind only, yet both kinds of slot are filled,
// since the window shows them together.
void ZConfigCardWindow::reloadDeck() {
    const bool magics = listsMagics();
    m_group = magics ? m_bag->getMagicsInCurrGroup() : m_bag->getCardsInCurrGroup();
    m_available = magics ? m_bag->getMagicsWithoutInCurrGroup() : m_bag->getCardsWithoutInCurrGroup();
    m_pHeroCards->setString(text(magics ? "ZCFG_MAGIC_NUM" : "ZCFG_CARD_NUM"));
    m_pHeroCardNum->setString(magics ? fmt::format("{}/{}", m_bag->getAllMagicList().size(), m_player->getMaxMagic())
                                     : fmt::format("{}/{}", m_bag->getAllCardList().size(), m_player->getMaxCard()));
    showCards(m_bag->getCardsInCurrGroup());
    showMagics();
}

void ZConfigCardWindow::setCards(const Uids& cards) {
    m_group = cards;
    // Keeps the two lists apart: a uid in the deck must not also be on offer in the list.
    m_available = m_bag->cards().getAllExcept(cards);
    showCards(cards);
}

void ZConfigCardWindow::showCards(const Uids& cards) {
    for (int index = 0; index < kDeckCardSlots; ++index) {
        ZCardWaitCell& cell = *m_cardSlots[index];
        // With seven slots open and five cards, slots 0 to 4 are filled, 5 and 6 are empty but
        // usable, and 7 to 9 are locked.
        const bool isOpen = index < openedCardNum();
        cell.setUserCard(isOpen && index < std::ssize(cards) ? m_bag->cardByUId(cards[index]) : nullptr);
        cell.setLock(!isOpen);
        cell.resetUI(false);
    }
    updateLeaderLabel(cards);
}

void ZConfigCardWindow::updateLeaderLabel(const Uids& cards) {
    const int used = leadershipOf(*m_bag, cards);
    m_pHeroLeader->setString(fmt::format("{}/{}", used, m_player->getLeader()));
    // Using the leadership up exactly is fine: 60/60 stays plain, 61/60 is marked.
    ZUIHelper::markShort(m_pHeroLeader, used > m_player->getLeader());
}

void ZConfigCardWindow::resetUI(bool rewind) {
    if (!m_player) {
        setNeedLockInfo(true);
        initWithPlayer(ZPlayer::currPlayer());
    }
    // Follows the adoption of a player, since the list is built from what `reloadDeck` found.
    ZSelectCommon::resetUI(rewind);
    updateShowingByType(rewind);
    setTitle(text(listsMagics() ? "ZCFG_MAGIC" : "ZCFG_CARD"));
}

void ZConfigCardWindow::updateShowingByType(bool rewind) {
    setShownFrom(m_available);
    m_pCellTable->reloadData(rewind);
    // While magics are edited, the deck list holds magic uids, from which no leadership of cards
    // can be summed. The label then keeps what `showCards` wrote.
    if (!listsMagics()) {
        updateLeaderLabel(m_group);
    }
}

Size ZConfigCardWindow::cellSizeForTable(ZTableView*) {
    return {selectCellSize().width - kListCellOverlap, selectCellSize().height};
}

int ZConfigCardWindow::numberOfCellsInTableView(ZTableView* table) {
    // Short lists are padded to six cells: two objects still give six, nine give nine.
    return std::max(ZSelectCommon::numberOfCellsInTableView(table), kLeastListCells);
}

Ref<Node> ZConfigCardWindow::tableCellAtIndex(ZTableView* table, int index) {
    const ListCell cell = takeCell(*table, index);
    cell.slot->setDetailWith(EDetailBtn::PutIn);
    // A reused cell may still be dimmed from the flight of its former card.
    cell.node->setOpacity(255);
    cell.object->resetUI(true);
    return cell.node;
}

std::vector<ZConfigCardWindow::Slot> ZConfigCardWindow::getOpenSlots() const {
    std::vector<Slot> slots;
    if (listsMagics()) {
        for (const MagicSlot& slot : m_magicSlots) {
            if (!slot.cell->isLock()) {
                slots.push_back({slot.cell, slot.cell.get()});
            }
        }
    } else {
        for (const Ref<ZCardWaitCell>& cell : m_cardSlots) {
            if (!cell->isLock()) {
                // Both fields refer to the same cell: the reference keeps it alive, the plain
                // pointer gives access to the card or magic in it.
                slots.push_back({cell, cell.get()});
            }
        }
    }
    return slots;
}

ZCardWaitCell* ZConfigCardWindow::findCardSlot(const ZUserCard* card) const {
    // Compares addresses and not uids, because a list cell or a panel's copy can carry the same
    // uid as a slot.
    const auto found = std::ranges::find_if(m_cardSlots, [card](const auto& cell) { return cell.get() == card; });
    return found != m_cardSlots.end() ? found->get() : nullptr;
}

void ZConfigCardWindow::touchedEvent(ZUserCard* card, int tag) {
    // A card outside the slots comes with a button's tag. A slot of the kind not being edited
    // gives plain details; one of the edited kind opens a panel whose take-out button reports back
    // here.
    if (!findCardSlot(card)) {
        handlePanelButton(card->getUserId(), static_cast<EDetailBtn>(tag));
    } else if (listsMagics()) {
        ZCardDetailInfo::show(card);
    } else {
        ZCardDetailInfo::show(card, this, true, EDetailBtn::TakeOut);
    }
}

void ZConfigCardWindow::touchedEvent(ZUserMagic* magic, int tag) {
    // Mirrors the method for cards, with the roles of the two editors swapped.
    if (std::ranges::none_of(m_magicSlots, [magic](const MagicSlot& slot) { return slot.cell.get() == magic; })) {
        handlePanelButton(magic->getUserId(), static_cast<EDetailBtn>(tag));
    } else if (listsMagics()) {
        ZMagicDetailInfo::show(magic, this, true, EDetailBtn::TakeOut);
    } else {
        ZMagicDetailInfo::show(magic);
    }
}

// By uid, since the lists may have been reloaded while the panel was open.
void ZConfigCardWindow::handlePanelButton(int uid, EDetailBtn button) {
    if (button == EDetailBtn::TakeOut) {
        takeOut(uid);
    } else if (const auto shown = std::ranges::find(m_shownUIds, uid);
               button == EDetailBtn::PutIn && shown != m_shownUIds.end()) {
        // Putting in from the panel takes the same path as a touch on the list cell. A uid that is
        // not among the shown ones is ignored.
        tableCellTouched(m_pCellTable, m_pCellTable->getShownDataCell(static_cast<int>(shown - m_shownUIds.begin())));
    }
}

void ZConfigCardWindow::tableCellTouched(ZTableView*, Node* node) {
    auto* cell = dynamic_cast<ZTableViewCell*>(node);
    const auto* object = dynamic_cast<ZUserObject*>(node);
    // One that is on its way to a slot is still listed, but no longer available.
    if (!cell || !object || !object->getKeyObject() || !ZUserBag::exist(m_available, object->getUserId())) {
        return;
    }
    const std::vector<Slot> slots = getOpenSlots();
    const auto free = std::ranges::find_if(slots, [](const Slot& slot) { return !slot.object->getKeyObject(); });
    // Besides a free slot there must be room in the count, which a deck longer than its open slots
    // may already have used up.
    if (free == slots.end() || std::ssize(m_group) >= (listsMagics() ? openedMagicNum() : openedCardNum())) {
        return;
    }

    // The slot holds the object from now on but is not redrawn, so it looks empty until the ghost
    // arrives. `flyIn` copies the ghost from the slot, hence this order.
    free->object->setUserObject(object);
    flyIn(*cell, *free);
    setGlow(m_pBtnSave, true, glow::kButton);
    // Gone from the available ones at once, so a second touch on the dimmed cell does nothing.
    std::erase(m_available, object->getUserId());
    // Rebuilt from the slots to keep slot order: putting D in the gap of A, gap, C gives A, D, C,
    // where appending would give A, C, D.
    m_group.clear();
    for (const Slot& slot : slots) {
        if (slot.object->getKeyObject() && slot.object->getUserId() > 0) {
            m_group.push_back(slot.object->getUserId());
        }
    }
}

ZConfigCardWindow::Slot ZConfigCardWindow::makeGhost(const ZUserObject& object) {
    const auto ghostOf = [&](const auto& cell) {
        // With a delegate, a tap on it opens no panel.
        cell->setTouchedDelegate(this);
        cell->setUserObject(&object);
        cell->resetUI(false);
        // Held here so that the destructor can detach a ghost whose animation never finished.
        m_ghosts.push_back(cell);
        return Slot{cell, cell.get()};
    };
    return listsMagics() ? ghostOf(ZCellHelper::popCell<ZMagicCell>()) : ghostOf(ZCellHelper::popCell<ZCardWaitCell>());
}

void ZConfigCardWindow::flyIn(ZTableViewCell& from, const Slot& to) {
    from.setOpacity(kLeavingOpacity);
    const Ref<ZTableViewCell> ghost = makeGhost(*to.object).node;
    addChild(ghost);
    // Starts exactly over the list cell, converted through world coordinates because the two have
    // different parents.
    ghost->setPosition(toLocal(from.toWorld({})));
    if (!listsMagics()) {
        ghost->setScale(kFlyingCardScale.x, kFlyingCardScale.y);
    }
    const Ref<Node> face = ghost->getRootChild();
    // The face starts at the size of the list cell and shrinks or grows to its own: a cell 120
    // wide and a ghost 60 wide start at scale 2.
    face->setScale(from.getContentSize().width / ghost->getContentSize().width,
                   from.getContentSize().height / ghost->getContentSize().height);
    // Only the move reports its end, so `onAnimaEnd` runs once per flight. It expects to find the
    // ghost as a child of the slot by then.
    ZAnimaCenter::play(make<ZMoveNodeCmd>(ghost, this, to.node, Point{}, this, kArrival));
    ZAnimaCenter::play(make<ZTransformCmd>(face, Point{1, 1}, ZTransformCmd::Scale));
}

void ZConfigCardWindow::takeOut(int uid) {
    for (const Slot& slot : getOpenSlots()) {
        if (!slot.object->getKeyObject() || slot.object->getUserId() != uid) {
            continue;
        }
        m_available.push_back(uid);
        std::erase(m_group, uid);

        // Copied before the slot is cleared below, or the ghost would have nothing to show.
        const Ref<ZTableViewCell> ghost = makeGhost(*slot.object).node;
        // Shrinks about its middle. Moving the position by the same amount keeps the ghost over
        // the slot: at 80 by 60 both are (40, 30).
        ghost->setAnchor({0.5F, 0.5F});
        ghost->setPosition(ghost->getAnchorInPoints());
        slot.node->addChild(ghost);
        ZAnimaCenter::play(
            make<ZTransformCmd>(ghost, Point{kDepartedScale, kDepartedScale}, ZTransformCmd::Scale, this, kDeparture));
        slot.object->setUserObject(nullptr);
        slot.object->resetUI(false);
        setGlow(m_pBtnSave, true, glow::kButton);
        return;
    }
}

void ZConfigCardWindow::onAnimaEnd(ZAnimaCommand* command) {
    Node* ghost = command->getTarget();
    // Must be read before the ghost is detached. For an arrival as for a departure, the parent is
    // the slot to redraw.
    Node* slot = ghost->getParent();
    ghost->removeFromParent();
    std::erase_if(m_ghosts, [ghost](const Ref<Node>& other) { return other.get() == ghost; });

    if (auto* card = dynamic_cast<ZCardWaitCell*>(slot)) {
        card->resetUI(false);
    }
    // A magic slot is redrawn as a whole, because the ground takes its colour from the magic in
    // the cell.
    for (const MagicSlot& magic : m_magicSlots) {
        if (magic.cell.get() == slot) {
            magic.redraw();
        }
    }
    // The list waits until now, so a dimmed cell stays in place during the flight, and a card
    // taken out reappears when its ghost is gone.
    updateShowingByType(false);
}

void ZConfigCardWindow::onSaveClick() {
    playButtonSound();
    // Stops an empty deck before anything is posted. The magic editor overrides this method and
    // allows one.
    if (m_group.empty()) {
        messageBox(text("ZCFG_KEEP_ONE_CARD"));
        return;
    }
    startAIV();
    save();
}

void ZConfigCardWindow::save() {
    setGlow(m_pBtnSave, false, glow::kButton);
    post(ZConfigRequest::create(listsMagics() ? ZConfigType::Magics : ZConfigType::Cards, m_bag->getCurrGroupIndex(),
                                m_group));
}

void ZConfigCardWindow::didMoveToWindow(Node* parent) {
    if (!parent) {
        return;
    }
    // An empty list has only hidden cells, on which no guide could be followed.
    Node* first = m_shownUIds.empty() ? nullptr : m_pCellTable->getShownDataCell(0);
    // At most one of these two is set, according to the kind listed, and both are null for an
    // empty list.
    auto* card = dynamic_cast<ZCardSelectCell*>(first);
    auto* magic = dynamic_cast<ZMagicSelectCell*>(first);
    ZCardWaitCell& slot = *m_cardSlots.front();

    // This script and the others that use the list cell dereference it, so their entries below
    // test the pointer first. The script for removing a card uses a slot, which exists since
    // `init`.
    const auto addCard = [&](GuideScript& script) {
        script.chat(5, 8).tip(7, card->getLabelLeader());
        guideToCell(script, 9, *card, card->getSpriteRace());
        script.chat(10, 11).tip(10, m_pHeroLeader).tip(11, m_pHeroLeader).click(12, m_pBtnSave);
    };
    const auto addMagic = [&](GuideScript& script) {
        guideToCell(script, 4, *magic, magic).chat(5, 6).click(7, m_pBtnSave);
    };
    const auto removeCard = [&](GuideScript& script) {
        script.chat(4).click(5, slot.getSpriteRace(), GuideScript::kWideMargin);
    };
    const auto replaceCard = [&](GuideScript& script) {
        guideToCell(script.chat(7, 9).tip(8, card), 10, *card, card->getSpriteRace()).click(11, m_pBtnSave);
    };
    // An entry is due once the step before its own is passed: step 5 of the first deck needs step
    // 4.
    startFirstGuide(this,
                    {{lessons::kFirstDeck, 5, card && isGuidePassed(lessons::kFirstDeck, 4), addCard},
                     nextGuideChat(lessons::kNewCard, 5),
                     {lessons::kFirstMagic, 4, magic && isGuidePassed(lessons::kFirstMagic, 3), addMagic},
                     nextGuideChat(lessons::kStrengthening, 22),
                     {lessons::kReplacingACard, 4, isGuidePassed(lessons::kReplacingACard, 3), removeCard},
                     {lessons::kReplacingACard, 7, card && isGuidePassed(lessons::kReplacingACard, 6), replaceCard}});
}

} // namespace game
