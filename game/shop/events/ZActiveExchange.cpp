/*
 * Lists offers that trade a set of cards for a target card, and sends the trade when a row's
 * button is tapped. init asks for the offers, and readReply keeps them in m_list and puts the end
 * time and the held cards into one static record. Rows reach that record through isValid to dim
 * the cards the player lacks, so it must be updated before the table is shown. The reply to a
 * trade comes back through readReply as well and replaces the traded offer.
 */
#include "game/shop/events/ZActiveExchange.h"

#include "game/battle/cards/ZCardDropInfo.h"
#include "game/foundation/Screens.h"
#include "game/foundation/list/ZHandBookCell.h"
#include "game/foundation/model/ZServerTimer.h"
#include "game/foundation/text/ZLocalString.h"
#include "game/foundation/ui/Pictures.h"
#include "game/shop/events/EventActions.h"
#include "game/shop/events/ZActiveMain.h"
#include "platform/controls/Button.h"
#include "platform/render/Sprite.h"
#include "platform/text/Label.h"

#include <algorithm>

namespace game {
namespace {

const Registered<ZActiveExCell> kRegisteredCell;
const Registered<ZActiveExchange> kRegistered;

constexpr float kTargetScale = 0.84F;
constexpr float kRequiredScale = 0.82F;
constexpr float kRequiredStep = 55;
constexpr float kMarkScale = 0.6F;
constexpr std::uint8_t kMissingOpacity = 100;

ZHandBookCell* handBookCell(Node* holder, Point at, float scale) {
    ZHandBookCell* cell = ZHandBookCell::create();
    cell->setPosition(at);
    cell->setScale(scale);
    holder->addChild(cell);
    return cell;
}

} // namespace

ExchangeOffer ExchangeOffer::parse(DataView offer) {
    // The values fill ExchangeOffer by position, so their order must follow its declaration. The
    // same parser serves the full list and the single offer in a trade reply.
    return {offer["DJID"].asInt(), offer["Name"].asString(), offer["TCard"].asInt(), offer["ENum"].asInt(),
            offer["CList"].asInts()};
}

ZActiveExCell::ZActiveExCell() {
    bind("m_pName", m_pName);
    bind("m_pExTimes", m_pExTimes);
    bind("m_pMainCardNode", m_pMainCardNode);
    bind("m_pExCardNode", m_pExCardNode);
    bind("m_pSignNode", m_pSignNode);
    bind("m_pBtnExchange", m_pBtnExchange);
    load("ActiveExCell.ccbi", {ZActiveMain::kSheet});
}

void ZActiveExCell::init() {
    m_target = handBookCell(m_pMainCardNode, {10, 6}, kTargetScale);
    m_target->setShowName(false);
}

void ZActiveExCell::resetUI() {
    // An offer with neither id nor target has nothing to draw, and the row keeps what it showed
    // before.
    if (m_offer.id == 0 && m_offer.targetCard == 0) {
        return;
    }
    m_target->setInfo(m_offer.targetCard, false, true);
    m_target->resetUI(true);
    m_pExTimes->setString(text("ZEX_HAS_INVATE", m_offer.times));
    m_pName->setString(m_offer.name);
    const std::size_t count = std::min(m_offer.required.size(), kShownCards);
    // Visits each slot, not just those in use, because a row is reused: after an offer of three
    // cards, one of two must hide the third slot and its sign.
    for (std::size_t i = 0; i < kShownCards; ++i) {
        if (i >= count) {
            if (m_required[i]) {
                m_required[i]->setVisible(false);
            }
            if (Node* sign = m_pSignNode->childAt(static_cast<int>(i))) {
                sign->setVisible(false);
            }
            continue;
        }
        // Slots are created on first need and kept for later offers. Cell and mark are made
        // together, so a filled m_required[i] means that m_marks[i] can be used too.
        if (!m_required[i]) {
            m_required[i] = handBookCell(m_pExCardNode, {kRequiredStep * static_cast<float>(i), 5}, kRequiredScale);
            m_required[i]->getNameLabel()->setVisible(false);
            auto mark = make<Sprite>();
            showFrame(*mark, "base_select.png");
            mark->setAnchor({1, 0});
            mark->setPosition({65, 16});
            mark->setScale(kMarkScale);
            m_required[i]->addChild(mark);
            m_marks[i] = mark;
        }
        const int card = m_offer.required[i];
        const bool isHeld = ZActiveExchange::isValid(card);
        m_required[i]->setInfo(card, true, true);
        m_required[i]->resetUI(true);
        // setInfo was passed true for the name, so the label is hidden again after the redraw.
        m_required[i]->getNameLabel()->setVisible(false);
        // A held card is opaque and marked; a missing one is drawn at opacity 100 of 255 without
        // the mark.
        m_required[i]->setOpacity(isHeld ? 255 : kMissingOpacity);
        m_marks[i]->setVisible(isHeld);
        if (Node* sign = m_pSignNode->childAt(static_cast<int>(i))) {
            sign->setVisible(true);
        }
    }
}

// Tests the target first, then the required cards, then the button; the first hit on a card
// returns, so one tap never opens details and also trades.
bool ZActiveExCell::checkTouch(const Touch& touch) {
    if (m_target && m_target->isShown() && m_target->getButton()->containsWorldPoint(touch.location)) {
        screens::showCardDetail(m_offer.targetCard);
        return true;
    }
    for (std::size_t i = 0; i < kShownCards; ++i) {
        ZHandBookCell* cell = m_required[i];
        // Slots outlive the offer they were made for, so the index is checked against the current
        // list before it is used.
        if (cell && cell->isShown() && i < m_offer.required.size() &&
            cell->getButton()->containsWorldPoint(touch.location)) {
            ZCardDropInfo::show(m_offer.required[i]);
            return true;
        }
    }
    if (m_pBtnExchange->isShown() && m_pBtnExchange->containsWorldPoint(touch.location)) {
        ZActiveMain::post(EventAction::CardExchangeTrade, {{"DJID", m_offer.id}});
    }
    return true;
}

// One record for the whole program, created on the first call. It outlives the panel, and being
// static it lets a row ask about held cards without a pointer to the panel.
ZActiveExchange::_tDJInfo& ZActiveExchange::m_djInfo() {
    static _tDJInfo info;
    return info;
}

// Answers whether the id is present, not how often.
bool ZActiveExchange::isValid(int cardId) {
    const std::vector<int>& held = m_djInfo().held;
    return std::find(held.begin(), held.end(), cardId) != held.end();
}

ZActiveExchange::ZActiveExchange() {
    bind("m_pTimer", m_pTimer);
    m_offers.bindTo(*this, "m_pExTable");
    m_offers.onFill([](ZActiveExCell& cell, const ExchangeOffer& offer, int) {
        // resetUI draws from the row's own offer, so the data has to be set first.
        cell.setData(offer);
        cell.resetUI();
    });
    loadPanel("ActiveExchange.ccbi");
    for (const EventAction action : {EventAction::CardExchangeInfo, EventAction::CardExchangeTrade}) {
        onSuccess(action, &ZActiveExchange::readReply);
    }
}

void ZActiveExchange::init() {
    // The record may still hold the end time of an earlier panel, so it is cleared before the new
    // request. The held cards stay until the next DJInfo.
    m_djInfo().endTime = 0;
    ZActiveMain::post(EventAction::CardExchangeInfo);
}

void ZActiveExchange::schedulerActiveTimer() {
    m_pTimer->runAction(ZServerTimer::create(m_djInfo().endTime, text("ZEX_RESET_TIMER"), ZTimerType::Days));
}

// Handles both actions. DJList and DJInfo are each optional, and one that is absent leaves its
// stored values alone.
void ZActiveExchange::readReply(const Reply& reply) {
    const DataView result = reply.getResult();
    const DataView offers = result["DJList"];
    const DataView info = result["DJInfo"];
    if (offers) {
        m_list.clear();
        for (const DataView offer : offers) {
            m_list.push_back(ExchangeOffer::parse(offer));
        }
    }
    if (info) {
        m_djInfo().endTime = info["EndTime"].asInt();
        m_djInfo().held = info["VList"].asInts();
    }
    if (reply.getCommondID() == EventAction::CardExchangeTrade) {
        const int id = result["DJID"].asInt();
        const DataView box = result["DJBox"];
        // Runs after the list was rebuilt, so the box takes precedence over an entry with the same
        // id in this reply. Replacing in place keeps the offer's position in the table.
        for (ExchangeOffer& offer : m_list) {
            if (offer.id == id && box) {
                offer = ExchangeOffer::parse(box);
            }
        }
    }
    if (offers || info) {
        // Comes last because filling the rows reads the held cards, and the countdown reads the
        // end time stored above.
        m_offers.show(m_list, false);
        schedulerActiveTimer();
    }
}

} // namespace game
