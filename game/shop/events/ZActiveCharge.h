/// The events of top-ups and spending: a ranking with its rank rewards, and rewards at thresholds of one's own total.
#pragma once

#include "game/foundation/list/CellList.h"
#include "game/shop/events/ZActiveRootLayer.h"

#include <array>

namespace engine {
class Label;
class ProgressTimer;
class Sprite;
} // namespace engine

namespace game {

class ZHandBookCell;

/// A reward of a band of ranks.
struct ChargeRankFace {
    std::string rank; ///< "No.1-3".
    int rewardId = 0;
    int rewardNum = 0;
};
struct ChargeRankData {
    int uid = 0;
    int rank = 0; ///< From 0.
    std::string name;
    int point = 0;
};
struct ChargeRanking {
    int endTime = 0;
    int ratio = 0;
    int myPoint = 0;
    int myRank = 0;
    int maxRank = 0;
    std::vector<ChargeRankFace> rewards;
    std::vector<ChargeRankData> ranks;
};
/// A threshold of one's own total and its reward.
struct ChargePayData {
    int gold = 0;
    int rewardId = 0;
    int rewardNum = 0;
};

class ZActiveChargeRankCell : public ZTableViewCell {
public:
    ZActiveChargeRankCell();
    void show(const ChargeRankData& rank);

private:
    Label* m_pRank = nullptr;
    Label* m_pName = nullptr;
    Label* m_pPoint = nullptr;
};

class ZActiveChargeInfoCell : public ZTableViewCell {
public:
    ZActiveChargeInfoCell();
    void init() override;
    void show(const ChargePayData& pay, bool reached);

private:
    Label* m_pGold = nullptr;
    Label* m_pRewradTxt = nullptr;
    Node* m_pRewardNode = nullptr;
    Sprite* m_pGetMark = nullptr;
    ZHandBookCell* m_reward = nullptr;
};

class ZActiveCharge : public ZActiveRootLayer {
public:
    /// What a kind of event shows.
    enum Flag { kRechargeRank = 1, kConsumeRank = 2, kRechargePay = 4, kConsumePay = 8 };

    static int flagsOf(int aid);

    ZActiveCharge();
    void init() override;
    void initWithType(int aid);
    void resetUI(bool rewind) override;
    void schedulerActiveTimer() override;

private:
    bool hasRanking() const { return (m_flags & (kRechargeRank | kConsumeRank)) != 0; }
    bool hasThresholds() const { return (m_flags & (kRechargePay | kConsumePay)) != 0; }
    void readReply(DataView reply);
    /// The first threshold above the total; null when the total is past them all.
    const ChargePayData* nextThreshold() const;
    void showNext();
    void showRanking();
    void showThresholds();
    void restartTimer(int end);
    void onBtnChargeClick();

    Label* m_pPointEx = nullptr;
    Label* m_pNextGoldNeeded = nullptr;
    Label* m_pRewardCardName = nullptr;
    Label* m_pRemainTimer = nullptr;
    Label* m_pProgress = nullptr;
    Label* m_pCurPoint = nullptr;
    Label* m_pCurRank = nullptr;
    ProgressTimer* m_pProgressLine = nullptr;
    Node* m_pRewardCardNode = nullptr;
    Node* m_pRankRewardCardNode = nullptr;
    Node* m_pRankNode = nullptr;
    Node* m_pPayNode = nullptr;
    Node* m_pInfoNode = nullptr;
    std::array<Label*, 4> m_pRankRewardNo{};

    int m_aid = 0;
    int m_flags = 0;
    ChargeRanking m_charge;
    int m_payEnd = 0;
    int m_total = 0;
    std::vector<ChargePayData> m_thresholds;
    CellList<ZActiveChargeRankCell, ChargeRankData> m_rankList;
    CellList<ZActiveChargeInfoCell, ChargePayData> m_payList;
};

} // namespace game
