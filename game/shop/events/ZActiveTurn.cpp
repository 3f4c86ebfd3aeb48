/*
 * Runs a round of the card flip from the click on the turn button to the payout. The replies to
 * its three requests pass through readReply, which fills the fields that resetUI draws. A turn's
 * reply moves m_phase from Idle to Dealt, touches then open the cards one at a time, the last one
 * sets Done, and endOpenCard pays out and returns to Idle. Until then the winnings wait in
 * m_goldWon and m_luckGained, so the totals on show do not give the result away. resetUI touches
 * the cards only in Idle, so the order of that call and a change of phase matters.
 */
#include "game/shop/events/ZActiveTurn.h"

#include "game/foundation/config/ZGameConfig.h"
#include "game/foundation/dialogs/ZHeavenBox.h"
#include "game/foundation/dialogs/ZHelpWindow.h"
#include "game/foundation/dialogs/ZMessageBox.h"
#include "game/foundation/list/ZHandBookCell.h"
#include "game/foundation/model/UserInfoReader.h"
#include "game/foundation/model/ZServerTimer.h"
#include "game/foundation/model/ZUserBag.h"
#include "game/foundation/model/ZUserCard.h"
#include "game/foundation/text/Numerals.h"
#include "game/foundation/text/ZLocalString.h"
#include "game/foundation/ui/ZUIHelper.h"
#include "game/foundation/widgets/ZRichSprite.h"
#include "game/shop/events/EventActions.h"
#include "game/shop/events/EventParts.h"
#include "game/shop/events/ZActiveMain.h"
#include "platform/actions/Actions.h"
#include "platform/controls/Button.h"
#include "platform/core/Notifications.h"
#include "platform/core/Numbers.h"
#include "platform/text/Label.h"

#include <fmt/format.h>

namespace game {
namespace {

const Registered<ZActiveTurn> kRegistered;

/// The tags of a card node's face and of its parts.
constexpr int kFaceTag = 1;
constexpr int kIconTag = 0;
constexpr int kCountTag = 3;
/// The tags of a task node's panel and badge; the panel's parts are its item, name and luck.
constexpr int kPanelTag = 2;
constexpr int kBadgeTag = 3;

constexpr int kTouchPriority = -1000;
// showTask passes true to showRewardSlot for reward ids up to and including this one.
constexpr int kLastPlainItem = 1000;
constexpr int kClickSound = 2;
constexpr float kHalfFlip = 0.08F;
// Must stay longer than a whole flip, which takes two halves of 0.08 s, so that the last card is
// fully open before the result covers it.
constexpr float kResultDelay = 0.4F;
constexpr float kEndDelay = 0.2F;
constexpr std::string_view kFlipSound = "326";

} // namespace

// Counts each positive value over the whole deal, in deal order. For 4, 7, 7, 9, 4, 7, 0, 0, 0 the
// 4 occurs only twice and is passed over, then the 7 occurs three times and is returned. Zeros
// stand for places without a card, so three of them are no win. If two cards both occur three
// times, the one dealt earlier is taken.
int ZActiveTurn::winningCard(const std::array<int, kCards>& cards) {
    for (const int card : cards) {
        if (card > 0 && std::count(cards.begin(), cards.end(), card) >= 3) {
            return card;
        }
    }
    return 0;
}

ZActiveTurn::ZActiveTurn() {
    bind("m_pFreeTimes", m_pFreeTimes);
    bind("m_pLuckCount", m_pLuckCount);
    bind("m_pResetTimer", m_pResetTimer);
    bind("m_pBtnTurn", m_pBtnTurn);
    bind("m_pBtnTempBack", m_pBtnTempBack);
    bindByTag("m_pCardInfo", m_pCardInfo);
    bindByTag("m_pExchange", m_pExchange);
    bindWith<Node>("m_pCardInfoExt", [this](Node* node) { m_pCardInfoExt = node; });
    on("onRequestTurnClick", &ZActiveTurn::onRequestTurnClick);
    on("onExchangeClick", &ZActiveTurn::onExchangeClick);
    on("onTurnHelpClick", &ZActiveTurn::onTurnHelpClick);
    loadPanel("ActiveTurn.ccbi");
    // One handler serves the three requests, because their replies share the player and task
    // parts; readReply tells them apart by the command id.
    for (const EventAction action :
         {EventAction::CardFlipInfo, EventAction::CardFlipTurn, EventAction::CardFlipExchange}) {
        onSuccess(action, &ZActiveTurn::readReply);
    }
}

// Looks up the parts of the card and task nodes once and keeps the pointers. The faces and task
// panels are hidden and the labels emptied, since there is nothing to show until the reply to the
// request at the end arrives.
void ZActiveTurn::init() {
    for (std::size_t i = 0; i < kCards; ++i) {
        _tCardInfo& card = m_cardNodes[i];
        card.node = m_pCardInfo[i];
        card.face = card.node->childByTag(kFaceTag);
        card.icon = card.face ? card.face->childByTag<ZRichSprite>(kIconTag) : nullptr;
        card.count = card.face ? card.face->childByTag<Label>(kCountTag) : nullptr;
        ZUIHelper::adjustScale(card.icon, 2);
        if (card.face) {
            card.face->setVisible(false);
        }
    }
    for (std::size_t i = 0; i < kTasks; ++i) {
        _tExchangeInfo& task = m_taskNodes[i];
        task.node = m_pExchange[i];
        task.panel = task.node->childByTag(kPanelTag);
        task.item = task.panel ? task.panel->childByTag<ZRichSprite>(0) : nullptr;
        task.name = task.panel ? task.panel->childByTag<Label>(1) : nullptr;
        task.luck = task.panel ? task.panel->childByTag<Label>(2) : nullptr;
        task.badge = task.node->childByTag(kBadgeTag);
        if (task.panel) {
            task.panel->setVisible(false);
        }
    }
    if (m_pCardInfoExt) {
        // The node is taken out of the panel and kept alive by its Ref, ready for showReward to
        // hand it to the result box.
        m_pCardInfoExt->removeFromParent(false);
        // The winner is drawn as large as the cards that were turned.
        if (Node* face = m_pCardInfoExt->childByTag(kFaceTag)) {
            ZUIHelper::adjustScale(face->childByTag<ZRichSprite>(kIconTag), 2);
        }
    }
    for (Label* label : {m_pFreeTimes, m_pLuckCount, m_pResetTimer}) {
        label->setString("");
    }
    ZActiveMain::post(EventAction::CardFlipInfo);
}

void ZActiveTurn::onEnter() {
    ZActiveRootLayer::onEnter();
    touches().addDelegate(this, kTouchPriority);
}

void ZActiveTurn::onExit() {
    // Undoes onEnter in reverse, so the dispatcher holds no pointer to this layer once it has left
    // the stage.
    touches().removeDelegate(this);
    ZActiveRootLayer::onExit();
}

void ZActiveTurn::schedulerActiveTimer() {
    // Counts to m_resetTime, so a reply must have stored that value first; readReply does so
    // before it calls resetUI.
    m_pResetTimer->runAction(ZServerTimer::create(m_resetTime, text("ZTURN_RESET_TIMER"), ZTimerType::Clock));
}

void ZActiveTurn::announce() const {
    notifications().post(kUserInfoChanged);
}

// Takes over whatever parts a reply carries. Without a GuaUser dictionary the old totals stay, and
// without GuaTask the old tasks stay; a GuaTask that is present replaces the whole list.
void ZActiveTurn::readReply(const Reply& reply) {
    const DataView result = reply.getResult();
    const DataView user = result["GuaUser"];
    if (user.isDictionary()) {
        m_freeNum = user["FreeNum"].asInt();
        m_lucky = user["Lucky"].asInt();
        m_price = user["Gold"].asInt();
        m_resetTime = user["TaskUpdateTime"].asInt();
    }
    const DataView tasks = result["GuaTask"];
    if (tasks) {
        m_tasks.clear();
        for (const DataView task : tasks) {
            m_tasks.push_back({task["TID"].asInt(), task["RID"].asInt(), task["Rnum"].asInt(), task["Lucky"].asInt(),
                               task["F"].asInt()});
        }
    }
    if (reply.getCommondID() == EventAction::CardFlipTurn) {
        // The list is flat, card and count by turns: 12, 1, 30, 2 means card 12 with count 1 at
        // place 0 and card 30 with count 2 at place 1. Place 4 reads entries 8 and 9. Places
        // beyond the end of a short list get 0, which winningCard and resetUI treat as no card.
        const std::vector<int> pairs = result["List"].asInts();
        for (std::size_t i = 0; i < kCards; ++i) {
            m_cards[i] = 2 * i < pairs.size() ? pairs[2 * i] : 0;
            m_counts[i] = 2 * i + 1 < pairs.size() ? pairs[2 * i + 1] : 0;
        }
        m_goldWon = result["RGold"].asInt();
        m_luckGained = result["Lucky"].asInt();
        m_opened = {};
        // Until the cards are all open, the player's gold and luck are shown as they were before the turn.
        ZUserBag* bag = ZUserBag::getInstance();
        // The price is taken off now and the winnings are added in endOpenCard. With 500 gold, a
        // price of 20 and 100 won, the bag shows 480 while the cards are being turned and 580
        // afterwards. The sums are formed in 64 bits so that they cannot overflow before toInt
        // narrows them.
        bag->setGold(toInt(std::int64_t{bag->getGold()} - m_turnPrice));
        m_lucky = toInt(std::int64_t{m_lucky} - m_luckGained);
        // Has to run while the phase is still Idle, as resetUI would otherwise leave the previous
        // deal's pictures on the cards.
        resetUI(false);
        announce();
        m_phase = Phase::Dealt;
        return;
    }
    if (user.isDictionary() || tasks) {
        resetUI(false);
    }
    if (reply.getCommondID() == EventAction::CardFlipExchange) {
        ZMessageBox::show(text("ZTRUN_EXCHAGE_SUCCESS"), text("ZCOM_TURN"));
    }
}

void ZActiveTurn::resetUI(bool) {
    showNumber(*m_pFreeTimes, m_freeNum);
    showNumber(*m_pLuckCount, m_lucky);
    schedulerActiveTimer();
    for (std::size_t i = 0; i < kTasks; ++i) {
        showTask(i);
    }
    // During a round the cards are left alone, or a reply that arrives midway would turn the
    // opened ones face down again.
    if (m_phase != Phase::Idle) {
        return;
    }
    for (std::size_t i = 0; i < kCards; ++i) {
        const _tCardInfo& card = m_cardNodes[i];
        if (card.face) {
            card.face->setVisible(false);
        }
        // The picture and count are put on the hidden face beforehand, so flip needs only to show
        // it. A place without a card keeps its old picture.
        if (m_cards[i] > 0) {
            if (card.icon) {
                card.icon->setTexture(ZUserCard::getIconSmall(m_cards[i]), true);
            }
            if (card.count) {
                card.count->setString(fmt::format("x{}", m_counts[i]));
            }
        }
    }
}

// A place beyond the end of m_tasks has its panel and badge hidden, so fewer than three tasks
// leave no stale rewards on show.
void ZActiveTurn::showTask(std::size_t index) {
    const _tExchangeInfo& node = m_taskNodes[index];
    if (!node.panel) {
        return;
    }
    const bool isListed = index < m_tasks.size();
    node.panel->setVisible(isListed);
    if (node.badge) {
        node.badge->setVisible(isListed && m_tasks[index].badge > 0);
    }
    if (!isListed) {
        return;
    }
    const _tExInfo& task = m_tasks[index];
    showRewardSlot(node.item, task.rewardId, task.rewardId <= kLastPlainItem);
    if (node.name) {
        node.name->setString(fmt::format("{}x{}", ZGameConfig::getItemName(task.rewardId), task.rewardNum));
    }
    if (node.luck) {
        node.luck->setString(text("ZTURN_LUCK_EXCHAGE", task.luck));
    }
}

// A click during a round is ignored. With free turns left the deal is requested at once; otherwise
// the price goes through m_askPrice first, with turn as the action to run.
void ZActiveTurn::onRequestTurnClick() {
    if (m_phase != Phase::Idle) {
        return;
    }
    if (m_freeNum > 0) {
        turn();
    } else {
        m_askPrice.ask(this, text("ZTRUN_OPEN_COST_TIP", m_price), text("ZCOM_TURN"), [this] { turn(); });
    }
}

void ZActiveTurn::turn() {
    // A free deal costs nothing, whatever a paid one would.
    m_turnPrice = m_freeNum > 0 ? 0 : m_price;
    ZActiveMain::post(EventAction::CardFlipTurn);
}

void ZActiveTurn::onExchangeClick(Node* sender) {
    // The button sits in a panel and the panel in a task node, whose tag is the place in m_tasks.
    // A missing ancestor gives -1, which the range test below rejects along with places that have
    // no task.
    const Node* panel = sender ? sender->getParent() : nullptr;
    const Node* node = panel ? panel->getParent() : nullptr;
    const int index = node ? node->getTag() : -1;
    if (index < 0 || std::cmp_greater_equal(index, m_tasks.size())) {
        return;
    }
    const _tExInfo& task = m_tasks[static_cast<std::size_t>(index)];
    // Luck equal to the cost is enough. Too little is answered here without asking the server.
    if (m_lucky < task.luck) {
        ZMessageBox::show(text("ZTURN_LUCK_LESS"), text("ZCOM_TURN"));
        return;
    }
    ZActiveMain::post(EventAction::CardFlipExchange, {{"TaskID", task.taskId}});
}

void ZActiveTurn::onTurnHelpClick() {
    ZActiveMain::playSoundById(kClickSound);
    ZHelpWindow::show("lefantian_help.txt", text("ZTURN_RULE"), text("ZCOM_HELP"));
}

bool ZActiveTurn::touchBegan(const Touch&) {
    // Touches are claimed from the deal until the payout. In Done they are claimed too, but
    // touchEnded then does nothing with them.
    return m_phase != Phase::Idle && isShown();
}

// Opens at most one card per touch. The back button's place is tested first, so a touch there
// brings up a message and turns no card.
void ZActiveTurn::touchEnded(const Touch& touch) {
    if (m_phase != Phase::Dealt) {
        return;
    }
    if (m_pBtnTempBack->containsWorldPoint(touch.location)) {
        ZMessageBox::show(text("ZTRUN_NO_OVER"));
        return;
    }
    for (std::size_t i = 0; i < kCards; ++i) {
        const _tCardInfo& card = m_cardNodes[i];
        if (!m_opened[i] && card.icon && card.icon->containsWorldPoint(touch.location)) {
            flip(i);
            break;
        }
    }
    if (std::all_of(m_opened.begin(), m_opened.end(), [](bool opened) { return opened; })) {
        // Leaving Dealt at once keeps further touches from scheduling the result a second time
        // during the delay.
        m_phase = Phase::Done;
        scheduleOnce("result", kResultDelay, [this] { showReward(); });
    }
}

void ZActiveTurn::flip(std::size_t index) {
    // Set before the animation starts, so another touch on the same card cannot flip it twice.
    m_opened[index] = true;
    const _tCardInfo& card = m_cardNodes[index];
    Ref<Node> face = card.face;
    // The card is squeezed to zero width, its face is made visible while nothing can be seen of
    // it, and it is widened again. The Ref keeps the face alive until the call in the middle has
    // run.
    card.node->runAction(act::sequence(act::scaleTo(kHalfFlip, 0, 1), act::call([face] {
                                           if (face) {
                                               face->setVisible(true);
                                           }
                                       }),
                                       act::scaleTo(kHalfFlip, 1, 1)));
    ZUIHelper::actionOnCustomEvent(kFlipSound);
}

// Without gold the round ends through the callback handed to the message box. With gold it ends by
// itself kEndDelay seconds after the result is shown.
void ZActiveTurn::showReward() {
    if (m_goldWon < 1) {
        ZMessageBox::show(text("ZTRUN_REWARD_2", m_luckGained), text("ZCOM_TURN"), ZMessageBox::Buttons::Ok,
                          act::call(Ref<Object>(this), [this] { endOpenCard(); }));
        return;
    }
    Ref<Node> picture;
    if (const int winner = winningCard(m_cards); winner > 0 && m_pCardInfoExt) {
        // The same node is used for each win, so it is first detached from wherever the previous
        // result put it.
        m_pCardInfoExt->removeFromParent(false);
        if (Node* face = m_pCardInfoExt->childByTag(kFaceTag)) {
            face->setVisible(true);
            if (auto* icon = face->childByTag<ZRichSprite>(kIconTag)) {
                icon->setTexture(ZUserCard::getIconSmall(winner), false);
            }
            if (auto* count = face->childByTag<Label>(kCountTag)) {
                // The number beside the winner is the gold won, not the count that was dealt with
                // the card.
                count->setString(fmt::format("x{}", m_goldWon));
            }
        }
        m_pCardInfoExt->setPosition({0, -15});
        picture = m_pCardInfoExt;
    }
    ZHeavenBox::showTurnResult(text("ZTRUN_REWARD_1", m_goldWon, m_luckGained), text("ZCOM_TURN"), picture);
    scheduleOnce("end", kEndDelay, [this] { endOpenCard(); });
}

void ZActiveTurn::endOpenCard() {
    // Makes the payout happen once per round: a second call finds Idle and adds nothing.
    if (m_phase == Phase::Idle) {
        return;
    }
    ZUserBag* bag = ZUserBag::getInstance();
    bag->setGold(toInt(std::int64_t{bag->getGold()} + m_goldWon));
    m_lucky = toInt(std::int64_t{m_lucky} + m_luckGained);
    // Set before resetUI so that the cards are turned face down for the next deal.
    m_phase = Phase::Idle;
    resetUI(false);
    announce();
}

} // namespace game
