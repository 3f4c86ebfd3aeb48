/// The boss invasion: the boss and its hit points, a live feed of everyone's attacks, a short damage ranking, and
/// the player's own attacks with their cooldown.
#pragma once

#include "game/common/boss/MonsterPlayerInfo.h"
#include "game/foundation/list/ZTableView.h"
#include "game/foundation/window/ZLayerWithConfigButton.h"

#include <array>
#include <string>
#include <vector>

namespace engine {
class Label;
class ProgressTimer;
class Sprite;
} // namespace engine

namespace game {

// ZMonsterRankWnd declares a nested type of the same name as _tRankInfo below, but there it is an
// alias of MonsterRankInfo. The two are unrelated types, so a change to one does not reach the
// other.
class ZRichSprite;

// One object is the delegate and data source type for two tables, m_pAtTable and m_pRankTable. The
// callbacks therefore get the table as an argument, and any answer that differs between the two
// has to compare it.
class ZMonsterMainWindow : public ZLayerWithConfigButton, public ZTableViewDelegate, public ZTableViewDataSource {
public:
    // Unscoped, so the names compare directly with the plain int in _tMonsterInfo::state. That int
    // can also hold a number that has no name here, so code that branches on it needs a default.
    enum State { Unknown = 0, Invading = 1, Killed = 2, Gone = 3 };

    struct _tMonsterInfo {
        int id = 0;
        // getState() gives Unknown until something else is stored here.
        int state = Unknown;
        int runTime = 0;  ///< When the invasion ends.
        int nextTime = 0; ///< When the next one begins.
        int topId = 0;
        std::string topName;
        int topReward = 0;
        int lastHitId = 0;
        std::string lastHitName;
        int lastHitCoins = 0;
        /// Card ids and their extra points, shown beside the boss.
        std::array<std::pair<int, int>, 2> extraCards{};
        int cardId = 0;
        std::string name;
        int avatar = 0;
        // Starts at 0, so a share worked out from it must deal with a zero divisor before any boss
        // data is in.
        int hpInit = 0;
        int hpRemain = 0;
    };
    using _tMyInfo = MonsterPlayerInfo;
    // The entry's id and the attacker's playerId are separate, so several entries can belong to
    // one player.
    struct _tAtkInfo {
        int id = 0;
        std::string desc;
        int playerId = 0;
        int avatar = 0;
        std::string name;
        int hurt = 0;
    };
    struct _tRankInfo {
        int uid = 0;
        std::string name;
        int avatar = 0;
        int level = 0;
        std::array<int, 3> cards{};
        int rank = 0;
        int point = 0;
    };

    ZMonsterMainWindow();
    ~ZMonsterMainWindow() override;
    void init() override;
    void onPresented() override;

    void resetUI();
    int getState() const { return m_boss.state; }

    float cellHeightForTable(ZTableView* table) override;
    Ref<Node> tableCellAtIndex(ZTableView* table, int index) override;
    int numberOfCellsInTableView(ZTableView* table) override;
    // With one cell to a row in both tables, a cell index is also a row index.
    int numberOfCellsInRow(ZTableView*) override { return 1; }
    void tableCellTouched(ZTableView*, Node*) override {}

private:
    void notifyMonsterMsg(const Reply& reply);
    void readFeed(const Reply& reply);
    void resetUIDelay();
    void showAttackView();
    void showWaitingView();
    void showExtraCards();
    void resetAttackTable();
    void resetRankTable();
    void playAttackAction(int first);
    void onAttackEffect(Node* avatar, int damage);
    /// The share of the boss's hit points, 0 without any.
    double shareOfBoss(int damage) const;
    void moveHpBar(float seconds);
    Ref<Node> rankRow(int index);

    void onRewardClick();
    void onRankClick();
    void onAttackClick(Node* sender);
    void onAttackOK(bool gold, bool remember);
    void onClearCDOK();
    void onBossClick();
    void onAutoBattleClick();

    // Raw pointers keep nothing alive and start as null, so none of these may be used before it
    // has been set.
    Label* m_pCoin = nullptr;
    Label* m_pGold = nullptr;
    Label* m_pContribution = nullptr;
    Label* m_pBossTxt = nullptr;
    Label* m_pBossTimer = nullptr;
    Label* m_pAtTimer = nullptr;
    Label* m_pClearCD = nullptr;
    Label* m_pMaxContrib = nullptr;
    Label* m_pMaxContribTxt = nullptr;
    Label* m_pLastHit = nullptr;
    Label* m_pLastHitTxt = nullptr;
    Label* m_pBossHp = nullptr;
    Label* m_pBossName = nullptr;
    ZRichSprite* m_pBossIcon = nullptr;
    Sprite* m_pBossStatus = nullptr;
    ProgressTimer* m_pBossHpLine = nullptr;
    Node* m_pBossNode = nullptr;
    Node* m_pKilledNode = nullptr;
    Node* m_pAttackNode = nullptr;
    Node* m_pCards = nullptr;
    Node* m_pBossBody = nullptr;
    Button* m_pBtnAttack = nullptr;
    Button* m_pBtnAutoBattle = nullptr;
    ZTableView* m_pAtTable = nullptr;
    ZTableView* m_pRankTable = nullptr;

    // ZMonsterRestore holds a reference to this window during an attack's battle, so these values
    // survive the battle and can be out of date when the player returns.
    _tMonsterInfo m_boss;
    _tMyInfo m_myInfo;
    std::vector<_tAtkInfo> m_feed;
    std::vector<_tRankInfo> m_ranking;
    int m_myPoint = 0; ///< The damage dealt in this invasion.
    float m_pollSeconds = 0;
    // Both flags are false in each new window, so what they hold lasts no longer than the window.
    bool m_goldConfirmed = false;
    bool m_autoAttack = false;
};

} // namespace game
