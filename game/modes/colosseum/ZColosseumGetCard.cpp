/*
 * Reveals the dealt cards of a tournament in the window that also shows card draws, and offers a
 * paid redraw. ShowGetCard takes the card ids from the record and wraps them as a shop result for
 * reveal; a successful redraw does the same again. Leaving leads on to the deck overview and
 * editor.
 */
#include "game/modes/colosseum/ZColosseumGetCard.h"

#include "game/battle/cards/ZCardDetailInfo.h"
#include "game/battle/draw/ZCardRewardCell.h"
#include "game/foundation/net/TypedRequests.h"
#include "game/modes/colosseum/ZColosseumConfig.h"
#include "platform/text/Label.h"

#include <fmt/format.h>

namespace game {
namespace {

const Registered<ZColosseumGetCard> kRegistered;

constexpr int kDetailLevel = 10;

} // namespace

ZColosseumGetCard::ZColosseumGetCard() : ZCardReward10Wnd("") {
    bind("m_pDrawTimes", m_pDrawTimes);
    on("onBtnOk", &ZColosseumGetCard::onBtnOk);
    load("ColosseumDraw.ccbi", {kSheet});
    m_cellDelegate = this;
    onReply(ZMallRequest::kColosseumDrawnAgain, &ZColosseumGetCard::notifyMsg);
}

Ref<ZColosseumGetCard> ZColosseumGetCard::create() {
    return build<ZColosseumGetCard>();
}

// No purchase takes place: the ids are only put into the form that reveal accepts, and sorted.
ShopBuyResult ZColosseumGetCard::simulateShopBuy(std::vector<int> ids) {
    ShopBuyResult result;
    result.items = std::move(ids);
    result.sortResult();
    return result;
}

ZColosseumGetCard* ZColosseumGetCard::ShowGetCard(_tHPVPInfo* record, bool replace) {
    ZColosseumGetCard* window = autorelease(create());
    window->setPvpInfo(record);
    if (replace) {
        window->replaceRootLayer(Fade::Yes);
    } else {
        window->presentRootLayer(Fade::Yes);
    }
    // The record is set before the window is shown, and the cards are revealed after it.
    window->reveal(simulateShopBuy(record->getCardIds()));
    return window;
}

void ZColosseumGetCard::resetUI() {
    if (!m_record) {
        return;
    }
    ZCardReward10Wnd::resetUI();
    m_pDrawTimes->setString(fmt::format("{}/{}", m_record->selectNum, m_record->maxSelectNum));
}

void ZColosseumGetCard::onContinueTryClick() {
    playButtonSound();
    if (!m_record) {
        return;
    }
    askToDrawAgain(this, *m_record, "ZCOL_DRAW_NUM_MAX_2", [record = m_record] {
        post(ZMallRequest::create(ZBuyType::ColosseumAgain, {{"PID", record->pid}}));
    });
}

void ZColosseumGetCard::notifyMsg(ZDataRequest& request) {
    // This runs ahead of the checks, so a failed reply gets it too.
    stopAIV();
    if (request.isNotifyError() || request.getCommondID() != ActionId::ColosseumDrawAgain || !m_record) {
        return;
    }
    // The cards are read from the record, not from the reply, so the record must already hold the
    // new draw.
    reveal(simulateShopBuy(m_record->getCardIds()));
}

void ZColosseumGetCard::onCellClick(ZTableViewCell* cell) {
    if (auto* card = dynamic_cast<ZCardRewardCell*>(cell)) {
        ZCardDetailInfo::show(card->getCellID(), kDetailLevel);
    }
}

void ZColosseumGetCard::onBtnOk() {
    playButtonSound();
    // The flag lets only the first tap through; a second one would open both deck windows again.
    if (!m_record || std::exchange(m_isLeaving, true)) {
        return;
    }
    // Dismissing takes this window off the stack, which may hold its last count.
    const Ref<ZColosseumGetCard> self = this;
    // The overview is opened first so that the editor lies on top of it, and this window is
    // dismissed last.
    ZColosseumConfigWindow::showWithPvpInfo(m_record, false);
    ZColosseumConfig::showWithPvpInfo(m_record, false);
    dismissRootLayer(Fade::No);
}

// Going back acts like OK, so the player reaches the deck windows either way.
void ZColosseumGetCard::onBackClick() {
    onBtnOk();
}

} // namespace game
