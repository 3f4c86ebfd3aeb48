/*
 * One window serves two lists, ladder rewards and card fragments, and m_type decides which. After
 * the window is presented, init with a type has to be called, since resetUI does nothing while the
 * type is kNone. buildList picks the table records that the player may see, the grid fills its
 * cells from them, and a click sends the request that fits the type. Success of either request
 * leads to showResult, which builds the list again.
 */
#include "game/shop/exchange/ZExchangeMain.h"

#include "game/common/exchange/ExchangeActions.h"
#include "game/common/ladder/LadderActions.h"
#include "game/common/ladder/LadderInfo.h"
#include "game/foundation/Openers.h"
#include "game/foundation/config/ZGameConfig.h"
#include "game/foundation/dialogs/ZMessageBox.h"
#include "game/foundation/model/ZUserBag.h"
#include "game/foundation/text/ZLocalString.h"
#include "game/shop/ShopScreens.h"
#include "platform/text/Label.h"

#include <algorithm>
#include <fmt/format.h>

namespace game {
namespace {

const Registered<ZExchangeMain> kRegistered;

const screens::Opener kOpensFragments(screens::Fragments, [](screens::Opening) {
    present<ZExchangeMain>()->init(ZExchangeMain::kFragments, 0);
});
const screens::Provider kOpensLadderRewards(screens::openLadderExchange, [](int layer) {
    present<ZExchangeMain>()->init(ZExchangeMain::kLadderRewards, layer);
});

/// The fragments that stand in for any card's.
constexpr int kUniversalFragment = 64;
constexpr int kColumns = 5;

} // namespace

ZExchangeMain::ZExchangeMain() {
    bind("m_pTitle", m_pTitle);
    bind("m_pCLabel", m_pCLabel);
    bind("m_pNoExchange", m_pNoExchange);
    bind("m_pCFragTip", m_pCFragTip);
    bind("m_pCFrag", m_pCFrag);
    m_list.bindTo(*this, "m_pTable");
    m_list.setColumns(kColumns);
    m_list.onFill([this](ZExchangeCell& cell, const Offer& offer, int) {
        cell.setDelegate(this);
        cell.setCellType(m_type);
        // The visit hands the cell a pointer of the record's own type, the type by which
        // onExchangeClick later asks for it.
        std::visit([&cell](const auto* record) { cell.setCellItem(record); }, offer);
        cell.resetUI(true);
    });
    load("ExchangeMain.ccbi");
    onSuccess(LadderAction::Exchange, &ZExchangeMain::showResult);
    onSuccess(ExchangeAction::ExchangeFragments, &ZExchangeMain::showResult);
}

ZExchangeMain::~ZExchangeMain() {
    ZUserBag::removeAllTexture();
}

void ZExchangeMain::init() {
    // These two belong to the fragment list, and the type is not known yet.
    m_pCFrag->setVisible(false);
    m_pCFragTip->setVisible(false);
    ZWindow::init();
}

void ZExchangeMain::init(int type, int /*value*/) {
    // Stored first, because resetUI and the filling of the cells both read it.
    m_type = type;
    resetUI(false);
}

std::vector<ZExchangeMain::Offer> ZExchangeMain::buildList() const {
    std::vector<Offer> list;
    if (m_type == kLadderRewards) {
        const _tMyLadderInfoEx& mine = ladder::m_myLadderInfo;
        for (const ZPvpExchange& reward : ZPvpExchange::exchangeList) {
            const bool isTaken =
                std::find(mine.crossReward.begin(), mine.crossReward.end(), reward.id) != mine.crossReward.end();
            // A reward is listed from its own layer upwards: at layer 3 one with a minimum of 3
            // appears and one with 4 does not. Rewards whose id is among those already taken are
            // left out.
            if (reward.minLayer <= mine.layer && !isTaken) {
                list.emplace_back(&reward);
            }
        }
    } else if (m_type == kFragments) {
        const ZUserBag* bag = ZUserBag::getInstance();
        for (const ZFragExchange& exchange : ZFragExchange::exchangeList) {
            // One fragment is enough to be listed, even if the exchange needs more;
            // exchangeFragments deals with the shortfall.
            if (bag->getFragNumByType(exchange.fragment) >= 1) {
                list.emplace_back(&exchange);
            }
        }
    }
    return list;
}

void ZExchangeMain::resetUI(bool rewind) {
    if (m_type == kNone) {
        return;
    }
    std::vector<Offer> list = buildList();
    // Worked out before the list is moved into the grid. An empty ladder list shows an empty table
    // without the notice.
    const bool isEmpty = list.empty() && m_type == kFragments;
    m_list.getTable()->setVisible(!isEmpty);
    m_pNoExchange->setVisible(isEmpty);
    m_list.show(std::move(list), rewind);

    m_pCLabel->setVisible(false);
    m_pCFrag->setVisible(false);
    m_pCFragTip->setVisible(false);
    if (m_type == kLadderRewards) {
        m_pCLabel->setVisible(true);
        m_pCLabel->setString(text("ZEX_CUR_POINT", ladder::m_myLadderInfo.curPoint));
    } else if (m_type == kFragments) {
        m_pCLabel->setVisible(true);
        m_pCLabel->setAnchor({0, 0.5F});
        // The label takes the place of the fragment picture. Anchored at its left middle, it runs
        // to the right from there, and the leading space keeps the number off the picture.
        m_pCLabel->setPosition(m_pCFrag->getPosition());
        m_pCLabel->setString(fmt::format(" {}", ZUserBag::getInstance()->getFragNumByType(kUniversalFragment)));
        m_pCFrag->setVisible(true);
        m_pCFragTip->setVisible(true);
    }
}

void ZExchangeMain::onExchangeClick(ZExchangeCell* cell) {
    if (m_type == kLadderRewards) {
        if (const auto* reward = cell->getCellItem<ZPvpExchange>()) {
            post(LadderAction::Exchange, {{"RewardID", reward->id}});
        }
    } else if (m_type == kFragments) {
        if (const auto* exchange = cell->getCellItem<ZFragExchange>()) {
            exchangeFragments(*exchange);
        }
    }
}

// Decides whether universal fragments could fill the gap. With 22 of 30 needed the gap is 8;
// holding 10 universal ones with an allowance of 9, the smaller number, 9, covers it and the
// player is asked. With an allowance of 5 it does not, and the request goes out at once without
// them.
void ZExchangeMain::exchangeFragments(const ZFragExchange& exchange) {
    const ZUserBag* bag = ZUserBag::getInstance();
    const int have = bag->getFragNumByType(exchange.fragment);
    const int universal = bag->getFragNumByType(kUniversalFragment);
    const int allowance = ZGameConfig::getFragUniCount(exchange.card);
    const int fragment = exchange.fragment;
    const auto send = [fragment](int useUniversal) {
        post(ExchangeAction::ExchangeFragments, {{"FragID", fragment}, {"NeedUni", useUniversal}});
    };
    // The first test matters: with enough fragments the gap would be zero or negative, and the
    // second test alone would still ask. The gap is formed in 64 bits so that it cannot overflow.
    if (have < exchange.needed && std::min(universal, allowance) >= std::int64_t{exchange.needed} - have) {
        // Either answer asks the server; without the universal ones it says what is missing.
        ZMessageBox::confirm(
            this, text("ZEX_USE_APFRAG_TIP", allowance), text("ZCOM_TIP_MSG"), [send] { send(1); },
            [send] { send(0); });
    } else {
        send(0);
    }
}

void ZExchangeMain::showResult() {
    ZMessageBox::show(text("ZEX_SUCCESS"));
    // The records are filtered afresh, without going back to the top of the list.
    resetUI(false);
}

} // namespace game
