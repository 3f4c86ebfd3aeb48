/*
 * Lets the player pick one or several owned cards or magics and reports the uids to a delegate.
 * The setters only store their values. resetUI takes over the preselection, rebuilds the shown
 * uids from the candidates, reloads the table and then sets the ticks and titles. A tap reports
 * and closes in single mode; in multiple mode it changes m_selection, which is reported by
 * confirmSelection.
 */
#include "game/battle/select/ZSelectWindow.h"

#include "game/battle/cards/ZCardSelectCell.h"
#include "game/foundation/config/Lessons.h"
#include "game/foundation/guide/GuideHooks.h"
#include "game/foundation/text/ZLocalString.h"
#include "game/foundation/window/TouchPriority.h"
#include "platform/controls/Button.h"
#include "platform/render/Sprite.h"
#include "platform/text/Label.h"

#include <unordered_set>

namespace game {
namespace {

const Registered<ZSelectWindow> kRegistered;

constexpr int kStrengthenGuide = lessons::kStrengthening;

std::unordered_set<int> setOf(const Uids& uids) {
    return {uids.begin(), uids.end()};
}

std::string extTickTitle(ZSelectWindow::ZCheckType type, bool forMagics) {
    switch (type) {
    case ZSelectWindow::ZCheckType::OnlyUnstrengthened:
        return text(forMagics ? "ZSTR_SHOW_NSTR_MAGIC" : "ZSTR_SHOW_NSTR_CARD");
    case ZSelectWindow::ZCheckType::ShowInGroups:
        return text(forMagics ? "ZSTR_SHOW_MAGIC_IN_GROUP" : "ZSTR_SHOW_CARD_IN_GROUP");
    case ZSelectWindow::ZCheckType::ShowFruit:
        // Fruit is a type of card, so magics have no title for this tick.
        return forMagics ? "" : text("ZSTR_SHOW_FRUIT_CARD");
    default:
        return {};
    }
}

} // namespace

bool ZCheckCard::operator()(const ZUserObject& object) const {
    const auto* card = dynamic_cast<const ZUserCard*>(&object);
    // An object that is not a card passes, so the check can stand in a list of magics.
    return !card || card->record().type != CardType::Fruit;
}

ZSelectWindow::ZSelectWindow(std::string_view layout) {
    bind("m_pTitle", m_pTitle);
    bind("m_pBtnOK", m_pBtnOK);
    bind("m_pCheckAllNode", m_pCheckAllNode);
    bind("m_pBtnCheckAll", m_pBtnCheckAll);
    bind("m_pCheck", m_pCheck);
    bind("m_pCheckExtNode", m_pCheckExtNode);
    bind("m_pBtnCheckExt", m_pBtnCheckExt);
    bind("m_pCheckExt", m_pCheckExt);
    bind("m_pCheckExtTitle", m_pCheckExtTitle);
    bind("m_pTipInfo", m_pTipInfo);
    on("onOKClick", &ZSelectWindow::onOKClick);
    on("onCheckAllClick", &ZSelectWindow::onCheckAllClick);
    on("onCheckExtClick", &ZSelectWindow::onCheckExtClick);
    load(layout);
}

void ZSelectWindow::pickOne(ZSelectDelegate* delegate, ZSelType type, Uids candidates, int picked,
                            std::string_view hintWhenEmpty) {
    const auto picker = build<ZSelectWindow>();
    if (candidates.empty() && !hintWhenEmpty.empty()) {
        picker->getLabelTip()->setString(hintWhenEmpty);
    }
    if (picked != 0) {
        picker->addPreSelectUId(picked);
    }
    // The type, the candidates and the preselection must be set before resetUI, which looks the
    // uids up in the bag by type and takes the preselection over.
    picker->setCellType(type);
    picker->setListForSelectUIds(std::move(candidates));
    picker->setDelegate(delegate);
    picker->resetUI(true);
    picker->presentRootLayer(Fade::Yes);
}

void ZSelectWindow::init() {
    ZSelectCommon::init();
    m_pBtnOK->setTouchPriority(priority::kAboveList);
    m_pBtnCheckExt->setTouchPriority(priority::kAboveList);
    // Without an extra tick, the all-tick stands in its place.
    m_pBtnCheckAll->setTouchPriority(priority::kAboveList - 1);
    // The visibility of this sprite is the state of the extra tick, as isExtTicked reads it, so
    // hiding it here means that the window starts unticked.
    m_pCheckExt->setVisible(false);
    m_pTipInfo->setString("");
}

void ZSelectWindow::resetUI(bool rewind) {
    ZSelectCommon::resetUI(rewind);
    // The exchange empties m_preSelect, so later calls keep what the player has picked since. An
    // empty preselection leaves the selection alone and cannot be used to clear it.
    if (!m_preSelect.empty()) {
        m_selection = std::exchange(m_preSelect, {});
    }
    // This must come before the reload and checkSelectAll, as both work on m_shownUIds.
    updateShowingByType(rewind);
    m_pCellTable->reloadData(rewind);
    checkSelectAll();
    m_pTitle->setString(text(listsMagics() ? "ZSTR_SELECT_MAGIC" : "ZSTR_SELECT_CARD"));
    m_pCheckAllNode->setVisible(m_selectType == SelectType::Multiple);
    m_pBtnOK->setVisible(m_selectType == SelectType::Multiple);
    if (listsMagics()) {
        adjustSelectForMagic();
    }
    resetCheckByType();
}

void ZSelectWindow::resetCheckByType() {
    m_pCheckExtNode->setVisible(m_checkExtType != ZCheckType::None);
    m_pCheckExtTitle->setString(extTickTitle(m_checkExtType, listsMagics()));
    if (m_checkExtType == ZCheckType::None) {
        m_pCheckAllNode->setPosition(m_pCheckExtNode->getPosition());
    }
}

bool ZSelectWindow::isExtTicked() const {
    return m_pCheckExt->isVisible();
}

// The caller's own check comes first, and no tick overrides it.
bool ZSelectWindow::keeps(const ZUserObject& object) const {
    if (m_checkFun && !m_checkFun(object)) {
        return false;
    }
    switch (m_checkExtType) {
    case ZCheckType::ShowFruit:
        // Unticked, fruit cards are left out; ticked, they are let in with the rest.
        return isExtTicked() || ZCheckCard()(object);
    case ZCheckType::OnlyUnstrengthened:
        // Ticked, a card of level 0 with 10 experience is dropped too, since both values must be
        // 0.
        return !isExtTicked() || (object.getLevel() == 0 && object.getExp() == 0);
    default:
        return true;
    }
}

void ZSelectWindow::updateShowingByType(bool) {
    // Works on a copy, so m_listForSelect is still whole when a filter or a tick is lifted.
    Uids candidates = m_listForSelect;
    if (m_checkExtType == ZCheckType::ShowInGroups && isExtTicked()) {
        // The grouped cards or magics replace the given candidates instead of adding to them.
        candidates = listsMagics() ? m_bag->getMagicsInGroup() : m_bag->getCardsInGroup();
    }
    const std::unordered_set<int> excepted = setOf(m_preExcept);
    std::erase_if(candidates, [&](int uid) {
        const ZUserObject* object = findObject(uid);
        // The null test must stay first, because keeps takes a reference.
        return !object || excepted.contains(uid) || !keeps(*object);
    });
    setShownFrom(std::move(candidates));
}

void ZSelectWindow::sortUIds(Uids& uids) const {
    // The guide points at the first cell, which must then be the newest card.
    const bool isGuided = !listsMagics() && isGuidePassed(kStrengthenGuide, 6) && !isGuidePassed(kStrengthenGuide, 8);
    // In the default order, RecordThenUid starts with the lowest record id, while Uid starts with
    // the highest uid. A single pick and the guided one use the latter.
    const bool byRecord = m_selectType == SelectType::Multiple && !isGuided;
    sortOwned(uids, *m_bag, getCellType(), m_order, byRecord ? TieBreak::RecordThenUid : TieBreak::Uid);
}

Ref<Node> ZSelectWindow::tableCellAtIndex(ZTableView* table, int index) {
    const ListCell cell = takeCell(*table, index);
    // Cells are reused, so the tick is set from m_selection on each load, whether or not the uid
    // is selected.
    cell.slot->setSelected(ZUserBag::exist(m_selection, cell.object->getUserId()));
    cell.object->resetUI(true);
    return cell.node;
}

void ZSelectWindow::tableCellTouched(ZTableView*, Node* cell) {
    // The cell is itself the ZUserObject, so its uid comes from a cast and not from a place in the
    // list.
    const auto* object = dynamic_cast<ZUserObject*>(cell);
    if (!object) {
        return;
    }
    const int uid = object->getUserId();
    if (m_selectType == SelectType::Single) {
        // The delegate is held weakly and may be gone or never set. The window closes all the
        // same.
        if (m_delegate) {
            m_delegate->onSelectUId(uid);
        }
        onBackClick();
        return;
    }
    // A count of 0 means that the uid was not selected. With {4, 9}, a tap on 4 leaves {9}, and a
    // second tap gives {9, 4}, so the order of picking is kept.
    if (std::erase(m_selection, uid) == 0) {
        m_selection.push_back(uid);
    }
    m_pCellTable->reloadData(false);
    checkSelectAll();
}

void ZSelectWindow::checkSelectAll() {
    const std::unordered_set<int> selected = setOf(m_selection);
    // all_of is true for an empty range, so without the first test an empty list would show as
    // fully selected.
    m_pCheck->setVisible(!m_shownUIds.empty() &&
                         std::ranges::all_of(m_shownUIds, [&](int uid) { return selected.contains(uid); }));
}

void ZSelectWindow::onCheckAllClick() {
    // resetUI hides this node in single mode, where a tap on it must not fill the selection.
    if (!m_pCheckAllNode->isVisible()) {
        return;
    }
    playButtonSound();
    if (m_pCheck->isVisible()) {
        const std::unordered_set<int> shown = setOf(m_shownUIds);
        // Only the shown uids are taken out. Those that the filter hides stay selected.
        std::erase_if(m_selection, [&](int uid) { return shown.contains(uid); });
    } else {
        std::unordered_set<int> selected = setOf(m_selection);
        // insert reports true only for a uid that was not yet selected, which keeps duplicates
        // out. With {5} selected and 3, 5, 7 shown, the selection becomes {5, 3, 7}.
        std::ranges::copy_if(m_shownUIds, std::back_inserter(m_selection),
                             [&](int uid) { return selected.insert(uid).second; });
    }
    m_pCheck->setVisible(!m_pCheck->isVisible());
    m_pCellTable->reloadData(false);
}

void ZSelectWindow::onCheckExtClick() {
    if (m_pCheckExtNode->isVisible()) {
        // The tick is flipped first, because the rebuild in resetUI reads it.
        m_pCheckExt->setVisible(!isExtTicked());
        resetUI(true);
    }
}

void ZSelectWindow::onOKClick() {
    playButtonSound();
    confirmSelection();
}

void ZSelectWindow::confirmSelection() {
    if (m_delegate && m_selectType == SelectType::Multiple) {
        // Reports the whole selection, including uids that the filter hides now, and also when it
        // is empty.
        m_delegate->onSelectUIds(m_selection);
    }
    onBackClick();
}

void ZSelectWindow::didMoveToWindow(Node* parent) {
    // The cast gives null for a list of magics, and the guide is then left out.
    auto* first = dynamic_cast<ZCardSelectCell*>(m_pCellTable->getShownDataCell(0));
    if (!parent || !first) {
        return;
    }
    const auto pickMain = [first](GuideScript& script) {
        guideToCell(script, 5, *first, first->getSpriteRace()).remove();
    };
    const auto pickMaterial = [this, first](GuideScript& script) {
        guideToCell(script, 7, *first, first->getSpriteRace()).click(8, m_pBtnOK).remove();
    };
    // The second entry depends on step 6, the same step from which sortUIds orders by uid alone.
    // That order lasts until step 8, the tap on the OK button, is passed. Change the step numbers
    // in both places together.
    startFirstGuide(this, {{kStrengthenGuide, 5, isGuidePassed(kStrengthenGuide, 4), pickMain},
                           {kStrengthenGuide, 7, isGuidePassed(kStrengthenGuide, 6), pickMaterial}});
}

} // namespace game
