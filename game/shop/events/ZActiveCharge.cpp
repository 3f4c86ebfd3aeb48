/*
 * Shows one top-up or spending event, either as a ranking with rewards for its ranks or as a list
 * of thresholds of the player's own total. initWithType turns the event id into flags and posts a
 * request; readReply parses the answer into m_charge, m_total and m_thresholds, and resetUI
 * redraws from those members. An event that has both halves draws the ranking, while showNext
 * still names the next threshold. initWithType has to run before a reply is of use, since replies
 * are matched against the id it stores.
 */
#include "game/shop/events/ZActiveCharge.h"

#include "game/battle/cards/ZCardBattleCell.h"
#include "game/foundation/config/ZGameConfig.h"
#include "game/foundation/list/ZCellHelper.h"
#include "game/foundation/list/ZHandBookCell.h"
#include "game/foundation/manager/CrossDelegate.h"
#include "game/foundation/model/ZServerTimer.h"
#include "game/foundation/model/ZUserCard.h"
#include "game/foundation/text/Numerals.h"
#include "game/foundation/text/ZLocalString.h"
#include "game/shop/events/EventActions.h"
#include "game/shop/events/ZActiveMain.h"
#include "platform/core/Numbers.h"
#include "platform/render/ProgressTimer.h"
#include "platform/render/Sprite.h"
#include "platform/text/Label.h"

#include <fmt/format.h>

namespace game {
namespace {

const Registered<ZActiveChargeRankCell> kRegisteredRankCell;
const Registered<ZActiveChargeInfoCell> kRegisteredInfoCell;
const Registered<ZActiveCharge> kRegistered;

constexpr Color kBarColor{254, 174, 2};
constexpr int kClickSound = 2;
constexpr float kRewardScale = 0.7F;
constexpr float kRankRewardStep = 65;
constexpr float kRankCardScale = 0.8F;

/// The first of the two keys that the reply has.
DataView either(DataView reply, std::string_view first, std::string_view second) {
    // The first key wins when both are present. When neither is, the result is the empty view of
    // the second lookup, which readReply tests as false.
    const DataView value = reply[first];
    return value ? value : reply[second];
}

/// The handbook cell that shows a reward: its name hidden, its details a tap away.
ZHandBookCell* rewardCell(int itemId, bool showName) {
    // The cell comes back without a parent, so the caller must add it to a node. showName goes to
    // setInfo alone; a caller that wants the label seen makes it visible itself, as showRanking
    // does.
    ZHandBookCell* cell = ZHandBookCell::create();
    cell->getNameLabel()->setVisible(false);
    cell->setEnableDefaultClick(true);
    cell->setInfo(itemId, showName, true);
    cell->resetUI();
    return cell;
}

} // namespace

ZActiveChargeRankCell::ZActiveChargeRankCell() {
    bind("m_pRank", m_pRank);
    bind("m_pName", m_pName);
    bind("m_pPoint", m_pPoint);
    load("ActiveChargeCell2.ccbi", {ZActiveMain::kSheet});
}

void ZActiveChargeRankCell::show(const ChargeRankData& rank) {
    // Ranks count from 0, so rank 0 reads 1. Widening before the addition keeps the largest int
    // from overflowing.
    showNumber(*m_pRank, std::int64_t{rank.rank} + 1);
    m_pName->setString(rank.name);
    showNumber(*m_pPoint, rank.point);
}

ZActiveChargeInfoCell::ZActiveChargeInfoCell() {
    bind("m_pGold", m_pGold);
    bind("m_pRewradTxt", m_pRewradTxt);
    bind("m_pRewardNode", m_pRewardNode);
    bind("m_pGetMark", m_pGetMark);
    load("ActiveChargeCell.ccbi", {ZActiveMain::kSheet});
}

// Creates the reward cell once, with item 0 until a row is filled. show dereferences m_reward, so
// init must have run before it.
void ZActiveChargeInfoCell::init() {
    m_reward = rewardCell(0, false);
    m_reward->setScale(kRewardScale);
    m_reward->setPosition({0, -13});
    m_pRewardNode->addChild(m_reward);
}

// Refills the cell from init instead of building another, so a row can be reused for a different
// threshold. The label is hidden last because setInfo is passed true for the name here, while the
// reward text already carries it.
void ZActiveChargeInfoCell::show(const ChargePayData& pay, bool reached) {
    showNumber(*m_pGold, pay.gold);
    m_pRewradTxt->setString(text("ZCHG_COST_GET", ZGameConfig::getItemName(pay.rewardId), pay.rewardNum));
    m_pGetMark->setVisible(reached);
    m_reward->setInfo(pay.rewardId, true, true);
    m_reward->resetUI();
    m_reward->getNameLabel()->setVisible(false);
}

// Maps an event id to the halves it shows: 11 gives 1 | 4 = 5, a ranking plus thresholds, and 12
// gives 2 | 8 = 10. An unknown id gives 0, for which resetUI draws neither half.
int ZActiveCharge::flagsOf(int aid) {
    switch (aid) {
    case 8:
        return kRechargePay;
    case 9:
        return kRechargeRank;
    case 10:
        return kConsumeRank;
    case 11:
        return kRechargeRank | kRechargePay;
    case 12:
        return kConsumeRank | kConsumePay;
    case 13:
        return kConsumePay;
    default:
        return 0;
    }
}

ZActiveCharge::ZActiveCharge() {
    bind("m_pPointEx", m_pPointEx);
    bind("m_pNextGoldNeeded", m_pNextGoldNeeded);
    bind("m_pRewardCardName", m_pRewardCardName);
    bind("m_pRemainTimer", m_pRemainTimer);
    bind("m_pProgress", m_pProgress);
    bind("m_pCurPoint", m_pCurPoint);
    bind("m_pCurRank", m_pCurRank);
    bind("m_pProgressLine", m_pProgressLine);
    bind("m_pRewardCardNode", m_pRewardCardNode);
    bind("m_pRankRewardCardNode", m_pRankRewardCardNode);
    bind("m_pRankNode", m_pRankNode);
    bind("m_pPayNode", m_pPayNode);
    bind("m_pInfoNode", m_pInfoNode);
    bindByTag("m_pRankRewardNo", m_pRankRewardNo);
    m_rankList.bindTo(*this, "m_pChargeRankTable");
    m_rankList.onFill([](ZActiveChargeRankCell& cell, const ChargeRankData& rank, int) { cell.show(rank); });
    m_payList.bindTo(*this, "m_pChargeTable");
    // The mark compares against m_total at the moment a row is filled, so m_total has to be up to
    // date before m_payList.show is called. A total equal to the threshold counts as reached.
    m_payList.onFill(
        [this](ZActiveChargeInfoCell& cell, const ChargePayData& pay, int) { cell.show(pay, m_total >= pay.gold); });
    on("onBtnChargeClick", &ZActiveCharge::onBtnChargeClick);
    loadPanel("ActiveCharge.ccbi");
    // Events of several ids share this action, so a reply with another AID is dropped: a panel
    // opened for 11 ignores the answer for 8.
    onSuccess(EventAction::RechargeEventInfo, [this](const Reply& reply) {
        if (reply.getResult()["AID"].asInt() == m_aid) {
            readReply(reply.getResult());
        }
    });
}

// Keeps the three sections hidden until a reply has filled them; resetUI shows them again.
void ZActiveCharge::init() {
    m_pRankNode->setVisible(false);
    m_pPayNode->setVisible(false);
    m_pInfoNode->setVisible(false);
    m_pRemainTimer->setString(text("ZCOM_TIMER_ZERO_DAY"));
}

void ZActiveCharge::initWithType(int aid) {
    // The id and the flags are stored before the request goes out, because the reply handler
    // compares the id and the drawing depends on the flags.
    m_aid = aid;
    m_flags = flagsOf(aid);
    ZActiveMain::post(EventAction::RechargeEventInfo, {{"AID", aid}});
}

// Reads the ranking and the thresholds independently: a block that the reply lacks leaves the
// earlier values of that half in place.
void ZActiveCharge::readReply(DataView reply) {
    const DataView ranking = either(reply, "Chongzhi", "Xiaofei");
    const DataView thresholds = either(reply, "Paylimit", "Xiaolimit");
    if (ranking) {
        // Starts from an empty ranking, since the loops below append and a second reply would
        // otherwise double the rows.
        m_charge = {};
        m_charge.endTime = ranking["ActInfo"]["EndTime"].asInt();
        m_charge.ratio = ranking["ActInfo"]["Ratio"].asInt();
        m_charge.myPoint = ranking["MyInfo"]["MyPoint"].asInt();
        m_charge.myRank = ranking["MyInfo"]["MyRank"].asInt();
        m_charge.maxRank = ranking["MyInfo"]["MaxRank"].asInt();
        for (const DataView reward : ranking["RewardList"]) {
            // A band arrives with a semicolon, so "1;3" becomes "No.1-3". A single rank has none
            // and stays as it is, "1" becoming "No.1".
            std::string rank = reward["Rank"].asString();
            if (const auto semicolon = rank.find(';'); semicolon != std::string::npos) {
                rank[semicolon] = '-';
            }
            m_charge.rewards.push_back({"No." + rank, reward["RewardID"].asInt(), reward["RewardNum"].asInt()});
        }
        for (const DataView rank : ranking["RankList"]) {
            m_charge.ranks.push_back(
                {rank["UID"].asInt(), rank["Rank"].asInt(), rank["Name"].asString(), rank["Point"].asInt()});
        }
    }
    if (thresholds) {
        m_payEnd = thresholds["EndTime"].asInt();
        // The two amounts are added in 64 bits, as their sum may exceed an int, and converted back
        // afterwards.
        m_total = toInt(std::int64_t{thresholds["BuyGold"].asInt()} + thresholds["XiaoGold"].asInt());
        m_thresholds.clear();
        const std::vector<int> values = thresholds["RewardList"].asInts();
        // The list is flat, three numbers to a threshold: gold, reward id, reward count. An
        // incomplete group at the end is ignored, so seven values give two thresholds.
        for (std::size_t at = 0; at + 3 <= values.size(); at += 3) {
            m_thresholds.push_back({values[at], values[at + 1], values[at + 2]});
        }
    }
    if (ranking || thresholds) {
        resetUI(false);
    }
}

// Takes the first match in the order the server sent, so it is the nearest threshold only if the
// list ascends. With 100, 500 and 1000 and a total of 500 it returns 1000, because a threshold
// just met is no longer ahead. The pointer goes into m_thresholds and is invalid once readReply
// refills it.
const ChargePayData* ZActiveCharge::nextThreshold() const {
    for (const ChargePayData& pay : m_thresholds) {
        if (pay.gold > m_total) {
            return &pay;
        }
    }
    return nullptr;
}

// An event with both halves counts down to the end of its ranking, the same choice that resetUI
// makes.
void ZActiveCharge::schedulerActiveTimer() {
    if (hasRanking()) {
        restartTimer(m_charge.endTime);
    } else if (hasThresholds()) {
        restartTimer(m_payEnd);
    }
}

void ZActiveCharge::restartTimer(int end) {
    m_pRemainTimer->runAction(ZServerTimer::create(end, "%s", ZTimerType::Days));
}

// The flag is ignored. The ranking is tested first, so thresholds get the panel only in an event
// without a ranking.
void ZActiveCharge::resetUI(bool) {
    m_pInfoNode->setVisible(true);
    showNext();
    if (hasRanking()) {
        showRanking();
    } else if (hasThresholds()) {
        showThresholds();
    }
}

void ZActiveCharge::showNext() {
    m_pRewardCardNode->removeAllChildren();
    const ChargePayData* next = hasThresholds() ? nextThreshold() : nullptr;
    // Without a threshold ahead, or with one that has no reward, the texts are emptied too, so
    // that nothing of the previous threshold stays beside the cleared card.
    if (!next || next->rewardId <= 0) {
        m_pNextGoldNeeded->setString("");
        m_pRewardCardName->setString("");
        return;
    }
    const bool isRecharge = (m_flags & kRechargePay) != 0;
    // Shows the amount still missing: a threshold of 500 with a total of 300 gives 200. The
    // subtraction is done in 64 bits.
    m_pNextGoldNeeded->setString(
        text(isRecharge ? "ZCH_RECHARGE_TO_GET" : "ZCHG_NEXT_GET", toInt(std::int64_t{next->gold} - m_total)));
    m_pRewardCardName->setString(fmt::format("{}x{}", ZGameConfig::getItemName(next->rewardId), next->rewardNum));
    ZHandBookCell* cell = rewardCell(next->rewardId, false);
    cell->setPosition({-10, -10});
    cell->setScale(kRewardScale);
    m_pRewardCardNode->addChild(cell);
}

void ZActiveCharge::showRanking() {
    m_pRankNode->setVisible(true);
    m_pPayNode->setVisible(false);
    m_rankList.show(m_charge.ranks);
    const bool isRecharge = (m_flags & kRechargeRank) != 0;
    m_pPointEx->setString(
        text("ZCH_CHARGE_EXCHAGE", text(isRecharge ? "ZCOM_CHARGE" : "ZCOM_CONSUME"), m_charge.ratio));
    showNumber(*m_pCurPoint, m_charge.myPoint);
    // A player inside the ranking sees the place counted from 1, and one outside sees the limit:
    // with a maxRank of 100, myRank 4 shows "5" and myRank 100 shows "100+".
    m_pCurRank->setString(m_charge.myRank < m_charge.maxRank ? std::to_string(std::int64_t{m_charge.myRank} + 1)
                                                             : fmt::format("{}+", m_charge.maxRank));
    restartTimer(m_charge.endTime);

    // The reward cells are built anew on each call, so the old ones must go first or they would
    // pile up in the node.
    m_pRankRewardCardNode->removeAllChildren();
    // Runs over the labels, not the rewards: surplus labels are blanked, and rewards beyond the
    // fourth are not shown.
    for (std::size_t i = 0; i < m_pRankRewardNo.size(); ++i) {
        if (i >= m_charge.rewards.size()) {
            m_pRankRewardNo[i]->setString("");
            continue;
        }
        const ChargeRankFace& reward = m_charge.rewards[i];
        m_pRankRewardNo[i]->setString(reward.rank);
        // The first reward gets a large battle card at the node's origin; the others follow as
        // handbook cells.
        if (i == 0) {
            auto card = ZCellHelper::popCell<ZCardBattleCell>();
            if (ZGameConfig::getItemType(reward.rewardId) == ItemType::Card) {
                card->setUserCard(ZUserCardObject::create(reward.rewardId, 0));
            }
            card->resetUI(true);
            card->setScale(kRankCardScale);
            m_pRankRewardCardNode->addChild(card);
            continue;
        }
        ZHandBookCell* cell = rewardCell(reward.rewardId, true);
        cell->getNameLabel()->setVisible(true);
        // A single item keeps the name that the cell gave it; from two on the count is added, as
        // in "x2".
        if (reward.rewardNum >= 2) {
            cell->getNameLabel()->setString(
                fmt::format("{}x{}", ZGameConfig::getItemName(reward.rewardId), reward.rewardNum));
        }
        // Each place is 65 further right, so the second reward sits at 69 and the third at 134.
        cell->setPosition({4 + kRankRewardStep * static_cast<float>(i), 0});
        m_pRankRewardCardNode->addChild(cell);
    }
}

// Counterpart of showRanking on the same panel: it also empties the rank reward node and reuses
// m_pPointEx for a different caption.
void ZActiveCharge::showThresholds() {
    m_pRankNode->setVisible(false);
    m_pPayNode->setVisible(true);
    m_payList.show(m_thresholds);
    m_pRankRewardCardNode->removeAllChildren();
    m_pPointEx->setString(text((m_flags & kRechargePay) != 0 ? "ZCH_CUR_CHARGE" : "ZCHG_CURR_COST"));
    m_pProgressLine->setColor(kBarColor);
    const ChargePayData* next = nextThreshold();
    if (next && next->rewardId > 0) {
        // A total of 300 on the way to 500 reads "300/500"; the clamp holds the bar within its
        // range whatever the ratio.
        m_pProgressLine->setPercentage(std::clamp(percentOf(m_total, next->gold), 0.0F, 100.0F));
        m_pProgress->setString(fmt::format("{}/{}", m_total, next->gold));
    } else {
        // Past every threshold, or none at all.
        const auto top = std::max_element(m_thresholds.begin(), m_thresholds.end(),
                                          [](const auto& a, const auto& b) { return a.gold < b.gold; });
        // The highest threshold is searched for, so this does not depend on the list's order. An
        // empty list has no maximum to dereference and gives "0/0" with a full bar.
        const int highest = top == m_thresholds.end() ? 0 : top->gold;
        m_pProgressLine->setPercentage(100);
        m_pProgress->setString(fmt::format("{}/{}", highest, highest));
    }
    restartTimer(m_payEnd);
}

void ZActiveCharge::onBtnChargeClick() {
    ZActiveMain::playSoundById(kClickSound);
    CrossDelegate::ShowIAP();
}

} // namespace game
