/// The three-realm contest: a weekly season of fights against three offered opponents, with buffs to choose and a
/// feed of what happens; between seasons, the top three.
#pragma once

#include "game/battle/playback/ZBattleController.h"
#include "game/foundation/window/ZLayerWithConfigButton.h"

#include <string>
#include <utility>
#include <vector>

namespace engine {
class Label;
class Sprite;
} // namespace engine

namespace game {

class ZGodFightBuffCell;
class ZRichSprite;

class ZGodFightWindow : public ZLayerWithConfigButton, public ZBattleDelegate {
public:
    enum Status { Running = 1, BetweenSeasons = 2 };

    struct MyInfo {
        int rank = 0;
        int point = 0;
        int win = 0;    ///< The win streak.
        int btNum = 0;  ///< Fights used today.
        int btMax = 0;  ///< Fights a day.
        int buyNum = 0; ///< Fights bought.
        int buyMax = 0; ///< Fights that may be bought.
        int gold = 0;   ///< The price of one.
    };
    struct Buffs {
        std::vector<int> offer; ///< Buff ids.
        int num = 0;            ///< Re-rolls used.
        int max = 0;
        int time = 0;    ///< When the page is asked for again.
        int gold = 0;    ///< The price of a re-roll.
        int current = 0; ///< Below 1 while none is chosen.
    };
    struct YCInfo {
        std::string name;
        int avatar = 0;
        int level = 0;
        std::vector<int> cards;
    };
    struct _emyList {
        int rank = 0;
        int uid = 0;
        int point = 0;
        int win = 0;
        YCInfo info;
    };

    ZGodFightWindow();
    ~ZGodFightWindow() override;
    void init() override;
    void onPresented() override;

    /// From an opponent's cell, by its tag.
    void onFightToPlayer(int index);
    /// From an offered buff's cell.
    void onBuffSelectCfg(ZGodFightBuffCell* cell);
    const Buffs& getBuffs() const { return m_buffs; }

    void onBattleBegin() override {}
    void onBattleEnded(int winner, DataView reward, DataView extra) override;

private:
    void initWpInfo(DataView info);
    void onResetInfo();
    void parseBuff(DataView buff);
    void parseHemyList(DataView list);
    void refreshEmList();
    void showPodium(const Reply& reply);
    void readFeed(const Reply& reply);
    void startFight(const Reply& reply);
    void clearFightList();

    void onAvengeClick();
    void onRankClick();
    void onRefreshClick();
    void onRefreshPlayShow();
    void onWinRewardClick();
    void onAddFightClick();
    void onBuffRefresh();
    void onBuffOK();
    void onHelpClick();

    Button* m_pAddFight = nullptr;
    Button* m_pRefresh = nullptr;
    Button* m_pBtnAvenge = nullptr;
    Button* m_pBtnWinReward = nullptr;
    Button* m_pBtnRank = nullptr;
    Sprite* m_pRace = nullptr;
    ZRichSprite* m_pIcon = nullptr;
    Label* m_pPlayerName = nullptr;
    Label* m_pFightnfo = nullptr;
    Label* m_pScore = nullptr;
    Label* m_pWScore = nullptr;
    Label* m_pWin = nullptr;
    Label* m_pGoldNum = nullptr;
    Label* m_pFightNum = nullptr;
    Label* m_pNextTimer = nullptr;
    Label* m_pRefreshTimer = nullptr;
    Label* m_pEndNum = nullptr;
    Label* m_pPvpStatusInfo = nullptr;
    Label* m_pRefreshPlay = nullptr;
    Node* m_pFightList = nullptr;
    Node* m_pBuffList = nullptr;
    Node* m_pCurrentBuff = nullptr;
    Node* m_pBuffArea = nullptr;

    int m_status = 0;
    MyInfo m_myInfo;
    Buffs m_buffs;
    std::vector<_emyList> m_opponents;
    /// Of (id, text).
    std::vector<std::pair<int, std::string>> m_feed;
    /// How many entries have come so far.
    int m_feedVersion = 0;
    float m_pollSeconds = 0;
    Ref<ZGodFightBuffCell> m_currentBuff;
    bool m_rerollConfirmed = false;
    bool m_polling = false;
};

} // namespace game
