/*
 * Runs the treasury's window: the offers in four columns, the player's means of paying and the
 * time left. Listing, refreshing and exchanging all answer with the same shop record, which
 * showShop() applies as a whole. Taps are first checked against the local bag and then posted, and
 * the offers on screen stay as they are until the reply arrives.
 */
#include "game/battle/split/ZTreasuryWindow.h"

#include "game/battle/BattleActions.h"
#include "game/foundation/Openers.h"
#include "game/foundation/dialogs/ZMessageBox.h"
#include "game/foundation/model/ZGameTime.h"
#include "game/foundation/model/ZServerTimer.h"
#include "game/foundation/model/ZUserBag.h"
#include "game/foundation/net/ZCommonErrorProcess.h"
#include "game/foundation/text/Numerals.h"
#include "game/foundation/text/ZLocalString.h"
#include "platform/text/Label.h"

#include <fmt/format.h>

#include <algorithm>
#include <tuple>

namespace game {
namespace {

const Registered<ZTreasuryWindow> kRegistered;

const screens::Provider kOpensTreasury(screens::openTreasury, [] { present<ZTreasuryWindow>(); });

constexpr int kRefreshToken = 802;
constexpr int kColumns = 4;

enum class Payment { Token = 0, Gold = 1 };

/// By currency; then the dearest first, then the highest item id.
bool SortExchange(const ZTreasuryExchange& a, const ZTreasuryExchange& b) {
    // The swapped a and b turn the order of price and item id around. For prices of 500 and 300 in
    // one currency, a = 500 compares 300 < 500 and so comes first.
    return std::tie(a.price.id, b.price.count, b.goods.id) < std::tie(b.price.id, a.price.count, a.goods.id);
}

void requestRefresh(Payment payment) {
    ZWindow::post(BattleAction::RefreshTreasury, {{"Prop", static_cast<int>(payment)}});
}

} // namespace

ZTreasuryWindow::ZTreasuryWindow() {
    bind("m_pFuNum", m_pFuNum);
    bind("m_pGoldNum", m_pGoldNum);
    bind("m_pKnifeCoinNum", m_pKnifeCoinNum);
    bind("m_pRestTimer", m_pRestTimer);
    bind("m_pRefNum", m_pRefNum);
    m_offers.bindTo(*this, "m_pTable");
    m_offers.setColumns(kColumns);
    // The window is each cell's delegate, so a tap on an exchange button ends in
    // onTreasuryClick().
    m_offers.onFill([this](ZTreasuryCell& cell, const ZTreasuryExchange& offer, int) { cell.show(offer, this); });
    on("onResetClick", &ZTreasuryWindow::onResetClick);
    load("Treasury.ccbi", {"ui/levelselect960.plist"});
    onSuccess(BattleAction::ListTreasury, &ZTreasuryWindow::showShop);
    onSuccess(BattleAction::RefreshTreasury, &ZTreasuryWindow::showShop);
    onSuccess(BattleAction::ExchangeTreasury, [this](const Reply& reply) {
        messageBox(text("ZEX_SUCCESS"));
        showShop(reply);
    });
}

ZTreasuryWindow::~ZTreasuryWindow() {
    // The children go first, so that none of this window's cells is left when the textures are
    // dropped.
    removeAllChildren();
    ZUserBag::removeAllTexture();
}

void ZTreasuryWindow::init() {
    ZWindow::init();
    m_offers.getTable()->setTouchEnabled(false);
    // Fills in the bag's amounts before the first reply; the refresh count reads 0/0 until then.
    showAmounts();
}

void ZTreasuryWindow::showShop(const Reply& reply) {
    const DataView shop = reply["SeShopInfo"];
    m_refreshPrice = shop["Gold"].asInt();
    m_refreshesUsed = shop["FreshNum"].asInt();
    m_refreshesAllowed = shop["MaxNum"].asInt();
    // Reads the refresh counts, so it must come after they are set. It also brings the bag's
    // amounts up to date after an exchange or a refresh.
    showAmounts();
    startCountdown(shop["EndTime"].asInt());

    auto offers = parseEach<ZTreasuryExchange>(shop["ShopList"]);
    // Offers equal in currency, price and item keep the server's order.
    std::ranges::stable_sort(offers, SortExchange);
    m_offers.show(std::move(offers), false);
}

void ZTreasuryWindow::showAmounts() {
    showNumber(*m_pFuNum, currentBag().getFragNumByType(kRefreshToken));
    showNumber(*m_pGoldNum, currentBag().getGold());
    showNumber(*m_pKnifeCoinNum, currentBag().getFragNumByType(kTreasuryCurrency));
    // Shows what is left of the refreshes: 3 used of 10 gives "7/10". The subtraction is done in
    // 64 bits, so that no pair of server numbers can overflow it.
    m_pRefNum->setString(fmt::format("{}/{}", std::int64_t{m_refreshesAllowed} - m_refreshesUsed, m_refreshesAllowed));
}

void ZTreasuryWindow::startCountdown(int endTime) {
    const auto timer = make<ZServerTimer>(endTime, "%s", ZTimerType::Clock);
    // An end that is past already would have every reply ask for the next one.
    if (endTime >= ZGameTime::getServerTime()) {
        // At the end of the countdown the list is asked for again, and its reply starts the next
        // countdown through showShop().
        timer->setCallBack([] { post(BattleAction::ListTreasury); });
    }
    m_pRestTimer->runAction(timer);
}

void ZTreasuryWindow::onTreasuryClick(const ZTreasuryExchange& offer) {
    const auto [currency, price] = offer.price;
    // Only gold and the treasury's currency are checked here; a price in anything else is left to
    // the server. Having exactly the price is enough.
    if (currency == items::kGold && currentBag().getGold() < price) {
        ZCommonErrorProcess::getInstance()->showNeedGold();
    } else if (currency == kTreasuryCurrency && currentBag().getFragNumByType(currency) < price) {
        messageBox(text("ZBK_HUNYU_LESS"));
    } else {
        post(BattleAction::ExchangeTreasury, {{"Slot", offer.slot}});
    }
}

void ZTreasuryWindow::onResetClick() {
    playButtonSound();
    // The order of the checks decides what is paid: the limit comes first, then a token is used if
    // there is one, and gold is considered only without tokens. The question about gold comes
    // last, so it is not put to a player who lacks the gold.
    if (m_refreshesUsed >= m_refreshesAllowed) {
        messageBox(text("ZBK_TIMES_LESS"));
    } else if (currentBag().getFragNumByType(kRefreshToken) > 0) {
        requestRefresh(Payment::Token);
    } else if (currentBag().getGold() < m_refreshPrice) {
        ZCommonErrorProcess::getInstance()->showNeedGold();
    } else if (m_isGoldConfirmed) {
        requestRefresh(Payment::Gold);
    } else {
        ZMessageBox::confirm(this, text("ZBK_NEED_GOLD", m_refreshPrice), text("ZCOM_TIP_MSG"), [this] {
            // Set only on consent, so a player who declines is asked again at the next tap.
            m_isGoldConfirmed = true;
            requestRefresh(Payment::Gold);
        });
    }
}

} // namespace game
