/*
 * Keeps the filter, the order and the shown uids of a card or magic list, and feeds them to the
 * table as cells. Taps on the filter bar change m_filter or m_order. A filter change goes through
 * the virtual resetUI, where a subclass rebuilds the list with setShownFrom, while a new order
 * only sorts the shown uids again. The table then asks for its cells by place, and takeCell maps
 * each place to a uid.
 */
#include "game/battle/select/ZSelectCommon.h"

#include "game/battle/cards/ZCardSelectCell.h"
#include "game/battle/cards/ZMagicSelectCell.h"
#include "game/foundation/guide/GuideHooks.h"
#include "game/foundation/list/ZCellHelper.h"
#include "game/foundation/net/ZCommonErrorProcess.h"
#include "game/foundation/window/TouchPriority.h"
#include "platform/controls/Button.h"

namespace game {
namespace {

constexpr float kRowGap = 5;

/// Choosing what is chosen already lifts the filter.
void toggle(int& filter, int value) {
    filter = filter == value ? ListFilter::kAll : value;
}

} // namespace

Size selectCellSize() {
    // The static is set on the first call only, from a card cell, and that size serves magics too.
    static const Size size = ZCellHelper::popCell<ZCardSelectCell>()->CellSize();
    return size;
}

// The constructor only binds names and handlers. The subclass loads the layout, and that must be
// done before init, which uses m_pCellTable.
ZSelectCommon::ZSelectCommon() : m_bag(ZUserBag::getInstance()) {
    m_filterBar.bind(*this);
    bind("m_pCellTable", m_pCellTable);
    on("onAllSelectClick", &ZSelectCommon::onAllSelectClick);
    on("onStarSelectClick", &ZSelectCommon::onStarSelectClick);
    on("onRaceSelectClick", &ZSelectCommon::onRaceSelectClick);
    on("onAttribSelectClick", &ZSelectCommon::onAttribSelectClick);
    on("onBtnStarClick", [this] { m_filterBar.showMenu(FilterBar::Menu::Stars); });
    on("onBtnAttribClick", [this] { m_filterBar.showMenu(FilterBar::Menu::Sort); });
    on("onSelectMaskClick", [this] { m_filterBar.showMenu(FilterBar::Menu::None); });
}

ZSelectCommon::~ZSelectCommon() {
    ZCellHelper::recycle(this);
    ZUserBag::removeAllTexture();
}

void ZSelectCommon::init() {
    ZWindow::init();
    m_pCellTable->setZDataSource(this);
    m_pCellTable->setZDelegate(this);
    m_filterBar.dress(*getLayoutRoot());
    if (Control* back = getBackButton()) {
        back->setTouchPriority(priority::kAboveList);
    }
}

void ZSelectCommon::resetUI(bool) {
    m_filterBar.show(m_filter, m_order);
}

void ZSelectCommon::sortUIds(Uids& uids) const {
    sortOwned(uids, *m_bag, m_cellType, m_order, TieBreak::Uid);
}

void ZSelectCommon::setShownFrom(Uids candidates) {
    std::erase_if(candidates, [this](int uid) {
        const ZUserObject* object = findObject(uid);
        // Dropping uids that the bag lacks matters as much as the filter, since object is
        // dereferenced right after the test.
        return !object || !m_filter.passes(object->key());
    });
    sortUIds(candidates);
    m_shownUIds = std::move(candidates);
}

void ZSelectCommon::onAllSelectClick() {
    playButtonSound();
    m_filter = {};
    m_order = {};
    // The call is virtual, so a subclass refilters its candidates here. The base version redraws
    // the bar alone.
    resetUI(true);
}

void ZSelectCommon::onStarSelectClick(int stars) {
    playButtonSound();
    m_filterBar.showMenu(FilterBar::Menu::None);
    toggle(m_filter.stars, stars);
    resetUI(true);
}

void ZSelectCommon::onRaceSelectClick(int race) {
    playButtonSound();
    toggle(m_filter.race, race);
    resetUI(true);
}

void ZSelectCommon::onAttribSelectClick(int tag) {
    playButtonSound();
    m_filterBar.showMenu(FilterBar::Menu::None);
    const SortOrder order = SortOrder::ofTag(tag);
    // Attack, Hp and Leadership mean nothing for a magic, so such a tag closes the menu and leaves
    // the order as it was.
    if (listsMagics() && order.kind != SortKind::Id && order.kind != SortKind::Level) {
        return;
    }
    m_order = order;
    // A new order does not change which uids pass, so sorting them in place is enough and the
    // candidates are not gathered again.
    sortUIds(m_shownUIds);
    m_pCellTable->reloadData(true);
    m_filterBar.show(m_filter, m_order);
}

void ZSelectCommon::refreshOwned() const {
    if (listsMagics()) {
        ZCommonErrorProcess::getInstance()->updateMagic();
    } else {
        ZCommonErrorProcess::getInstance()->updateCard();
    }
}

ZSelectCommon::ListCell ZSelectCommon::takeCell(ZTableView& table, int index) {
    const auto take = [&]<class Cell>(std::type_identity<Cell>) {
        // A dequeued cell may be missing or of the other kind. The cast gives null in both cases,
        // and a cell of the wanted kind is taken from ZCellHelper.
        Ref<Cell> cell = dynamic_cast<Cell*>(table.dequeueCell());
        if (!cell) {
            cell = ZCellHelper::popCell<Cell>();
        }
        cell->setInSelected(true);
        cell->setTouchedDelegate(this);
        // All three members are the same cell. Only node holds a reference, so slot and object
        // must not outlive it.
        return ListCell{cell, cell.get(), cell.get()};
    };
    ListCell cell =
        listsMagics() ? take(std::type_identity<ZMagicSelectCell>()) : take(std::type_identity<ZCardSelectCell>());
    // With 7 uids in rows of 5, places 7 to 9 of the second row have no uid. Their cells get a
    // null object and are hidden, and m_shownUIds is not indexed.
    const bool isListed = index >= 0 && std::cmp_less(index, m_shownUIds.size());
    cell.object->setUserObject(isListed ? findObject(m_shownUIds[index]) : nullptr);
    cell.node->setVisible(isListed);
    return cell;
}

GuideScript& ZSelectCommon::guideToCell(GuideScript& script, int step, const SelectSlot& cell, Node* target) {
    // The lambda runs later than this call, so it holds its own reference to the button.
    const Ref<Button> detail = cell.getBtnDetail();
    return script.call([detail] { detail->setVisible(false); }).click(step, target, GuideScript::kWideMargin);
}

float ZSelectCommon::cellHeightForTable(ZTableView*) {
    return selectCellSize().height + kRowGap;
}

Ref<Node> ZSelectCommon::tableCellAtIndex(ZTableView* table, int index) {
    const ListCell cell = takeCell(*table, index);
    cell.object->resetUI(true);
    return cell.node;
}

} // namespace game
