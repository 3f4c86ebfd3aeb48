/*
 * Shows the temple's exchange list in a table, filtered by race, above the counts of three kinds
 * of stone. The list itself lives in the ZExchange singleton, and m_shownUIds holds the places in
 * it that pass the filter. onPresented asks the server for the list, and its reply is parsed there
 * before resetUI picks the places and reloads the table. A click on a cell asks for confirmation,
 * sends the exchange, and on success the stones and the table are drawn again.
 */
#include "game/shop/exchange/ZExchangeMagic.h"

#include "game/common/exchange/ExchangeActions.h"
#include "game/common/exchange/ZExchange.h"
#include "game/foundation/Openers.h"
#include "game/foundation/config/Lessons.h"
#include "game/foundation/config/ZGameConfig.h"
#include "game/foundation/dialogs/ZMessageBox.h"
#include "game/foundation/guide/GuideHooks.h"
#include "game/foundation/text/Numerals.h"
#include "game/foundation/text/ZLocalString.h"
#include "platform/controls/Button.h"
#include "platform/text/Label.h"

namespace game {
namespace {

const Registered<ZExchangeMagic> kRegistered;
const screens::Provider kOpens(screens::openTempleExchange, [] { present<ZExchangeMagic>(); });

/// The stones that the three labels count.
constexpr std::array kStones = {21, 22, 23};
/// The temple's guide goes on here.
constexpr int kTempleGuide = lessons::kTemple;

} // namespace

ZExchangeMagic::ZExchangeMagic() {
    bindByTag("m_pFrag", m_pFrag);
    bind("m_pBtnAll", m_pBtnAll);
    load("Shop.ccbi");
    onSuccess(ExchangeAction::TempleListExchanges, [this](DataView reply) {
        ZExchange::getInstance().parseInfo(reply["ExList"]);
        resetUI(true);
    });
    onSuccess(ExchangeAction::TempleExchangeMagic, [this] {
        ZMessageBox::show(text("ZEX_SUCCESS"));
        // Needed here because resetUI does not touch the stone counts, which an exchange changes.
        showStones();
        resetUI(true);
    });
}

void ZExchangeMagic::init() {
    ZSelectCommon::init();
    showStones();
    resetUI(true);
}

void ZExchangeMagic::onPresented() {
    post(ExchangeAction::TempleListExchanges);
}

void ZExchangeMagic::didMoveToWindow(Node* parent) {
    if (parent) {
        startFirstGuide(this, {{kTempleGuide, 3, isGuidePassed(kTempleGuide, 2), [](GuideScript& s) { s.chat(3); }}});
    }
}

void ZExchangeMagic::showStones() {
    for (std::size_t i = 0; i < kStones.size(); ++i) {
        showNumber(*m_pFrag[i], m_bag->getFragNumByType(kStones[i]));
    }
}

// The places must be chosen before reloadData, as the table's cells are filled from m_shownUIds.
void ZExchangeMagic::resetUI(bool rewind) {
    ZSelectCommon::resetUI(rewind);
    // The button that lifts the race filter is of use only while a filter is set.
    m_pBtnAll->setEnabled(m_filter.race != ListFilter::kAll);
    updateShowingByType(rewind);
    m_pCellTable->reloadData(rewind);
}

void ZExchangeMagic::updateShowingByType(bool) {
    const std::vector<ZExchange::Item>& list = ZExchange::getInstance().getList();
    m_shownUIds.clear();
    for (std::size_t at = 0; at < list.size(); ++at) {
        const int race = ZExchange::magicRace(list[at].id);
        // An item with a negative race passes whatever the filter. With races 1, -1, 2 in the list
        // and the filter at 2, the places 1 and 2 are kept.
        if (race < 0 || m_filter.race == ListFilter::kAll || m_filter.race == race) {
            m_shownUIds.push_back(static_cast<int>(at));
        }
    }
}

float ZExchangeMagic::cellHeightForTable(ZTableView*) {
    // Measured on the first call and kept for later ones.
    static const float height = ZTableViewCell::GetCellSize("ExchangeCell.ccbi").height;
    return height;
}

// A dequeued cell still carries its former item, so everything that depends on the place is set
// again, whether the cell is new or reused.
Ref<Node> ZExchangeMagic::tableCellAtIndex(ZTableView* table, int index) {
    Ref<ZExchangeCell> cell = dynamic_cast<ZExchangeCell*>(table->dequeueCell());
    if (!cell) {
        cell = build<ZExchangeCell>();
        cell->setBaseTouchPriority(getTouchPriority());
    }
    const std::vector<ZExchange::Item>& list = ZExchange::getInstance().getList();
    // Both steps are checked: the index must lie in m_shownUIds, and the place found there must
    // still lie in the list, which a later reply may have made shorter. Otherwise the cell gets no
    // item and is hidden.
    const bool isListed = index >= 0 && std::cmp_less(index, m_shownUIds.size()) &&
                          std::cmp_less(m_shownUIds[static_cast<std::size_t>(index)], list.size());
    cell->setDelegate(this);
    cell->setCellType(ZExchangeCell::kTemple);
    cell->setCellItem(isListed ? &list[static_cast<std::size_t>(m_shownUIds[static_cast<std::size_t>(index)])]
                               : static_cast<const ZExchange::Item*>(nullptr));
    cell->setVisible(isListed);
    cell->resetUI(true);
    return cell;
}

void ZExchangeMagic::onExchangeClick(ZExchangeCell* cell) {
    const auto* item = cell->getCellItem<ZExchange::Item>();
    if (!item) {
        return;
    }
    // The id is copied because the answer comes later, when the list may have been parsed anew and
    // the item replaced.
    const int id = item->id;
    ZMessageBox::confirm(this, text("ZEX_ENSURE_TIP", ZGameConfig::getItemName(id)), text("ZCOM_TIP_MSG"),
                         [this, id] { sendExchange(id); });
}

void ZExchangeMagic::sendExchange(int id) {
    post(ExchangeAction::TempleExchangeMagic, {{"MagicID", id}});
}

} // namespace game
