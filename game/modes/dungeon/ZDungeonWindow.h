/// The dungeons that are open, each with its sub-dungeons, and the table of their records that the run window shares.
#pragma once

#include "game/foundation/list/CellList.h"
#include "game/foundation/window/ZLayerWithConfigButton.h"
#include "game/modes/dungeon/ZDungeonCell.h"

#include <array>
#include <map>
#include <string>
#include <vector>

namespace engine {
class Sprite;
}

namespace game {

class ZDungeonWindow : public ZLayerWithConfigButton {
public:
    /// One sub-dungeon of a copy, as the server last described it.
    struct _tDungeonInfo {
        int copyId = 0;
        int order = 0;
        /// Steps done in the current run; 0 when none is under way.
        int speed = 0;
        int resetNum = 0;
        /// Below 0: no limit.
        int maxResetNum = 0;
        int lvLimit = 0;
        int endTime = 0;
        bool isCross = false;
        bool isDouble = false;
        bool isNew = false;
        bool isIn = false;
        bool canEnd = false;
        int endGold = 0;
        std::string name;
        std::string recommendedLevel;
        int difficulty = 0;
        int mOrder = 0;
        int mMaxOrder = 0;
        int mNumLimit = 0;
        int mLvLimit = 0;
        std::vector<int> rewards;
        int mSpeed = 0;
        /// Steps of a run.
        int steps = 0;
        int energyCost = 0;
        std::string winCondition;
        std::vector<int> cards;

        bool hasResetsLeft() const { return resetNum < maxResetNum || maxResetNum < 0; }
    };
    using Copies = std::map<int, std::vector<_tDungeonInfo>>;

    static constexpr int kMaxSubDungeons = 4;

    ZDungeonWindow();
    void init() override;
    void onPresented() override;

    static void parseDungeonInfo(_tDungeonInfo& record, DataView dictionary);
    /// By copy id; the record of order n at n - 1. It outlives the windows.
    static Copies m_dungeons;
    /// The record at that place, or null.
    static _tDungeonInfo* recordAt(int copyId, int position);
    /// "ZCOM_1ST" to "ZCOM_4TH", localised; empty outside 1-4.
    static std::string difficultyName(int difficulty);
    /// The items that a record may drop, in a row of item cells that open their details.
    static void showRewards(Node& holder, const std::vector<int>& itemIds);
    /// Asks whether to reset the run of the record, and posts the reset when the player agrees.
    static void askReset(Trackable* asker, const _tDungeonInfo& record);

    void resetUI();

private:
    void notifyUserInfo(DataView userInfo) override;
    void notifyDungeonMsg(const Reply& reply);
    void resetSubUI();
    void clearSubUI();
    void showSubButton(int index, const _tDungeonInfo& record);
    void onCellTouched(int row);
    const _tDungeonInfo* selected() const;
    /// Tells the player why the record cannot be entered, or says that it can.
    bool mayEnter(const _tDungeonInfo& record) const;

    void onChallengeClick();
    void onToLastClick();
    void onResetClick();

    Label* m_pCoin = nullptr;
    Label* m_pGold = nullptr;
    Label* m_pActive = nullptr;
    Label* m_pLvLimt = nullptr;
    Node* m_pRewardNode = nullptr;
    Sprite* m_pDoubleDrop = nullptr;
    Sprite* m_pPassMark = nullptr;
    Button* m_pBtnChallenge = nullptr;
    Button* m_pBtnReset = nullptr;
    Button* m_pBtnToLast = nullptr;
    std::array<Button*, kMaxSubDungeons> m_pSubLevelBtn{};
    std::array<Label*, kMaxSubDungeons> m_pSubLabel{};
    /// Of the copy ids, in the order first seen.
    CellList<ZDungeonCell, int> m_rows;
    int m_selectedRow = 0;
    int m_subPosition = 0;
};

} // namespace game
