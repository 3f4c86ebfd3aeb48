/// The ghost hunt's records, and the window that announces a ghost that the player has just met.
#pragma once

#include "game/foundation/window/ZLayerWithConfigButton.h"

#include <array>
#include <string>
#include <string_view>

namespace engine {
class Label;
}

namespace zolta {
class ZRichLabelTTF;
}

namespace game {

class ZGhostMeetCell;

namespace ghost {
/// Both the list and the meeting load these.
inline constexpr std::string_view kSheet = "ui/hell2960.plist";
inline constexpr std::string_view kLadderSheet = "ui/ladder960.plist";

enum Status { AtLarge = 1, Arrested = 2, Escaped = 3 };

/// Empty, and white, for a type outside the tables.
std::string typeText(int type);
Color typeColor(int type);
/// The stars that an arrest may bring; empty for an index outside the table.
std::string starText(int index);
} // namespace ghost

/// Opened by the notification "GhostMeet", whose object is the server's message.
class ZGhostMeetWindow : public ZLayerWithConfigButton {
public:
    struct _tGhostInfo {
        int thiefId = 0;
        int type = 0;
        int subType = 0;
        int finderId = 0;
        std::string finderName;
        int status = 0;
        int runTime = 0; ///< When it escapes.
        int catcherId = 0;
        std::string catcherName;
        int gold = 0; ///< The price of an arrest by payment.
        std::string name;
        int avatar = 0;
        int level = 0;
        std::array<int, 3> cards{};
        int hpInit = 0;
        int hpRemain = 0;
        int showStar = 0;
    };

    /// The player's standing as a hunter.
    struct _tMyInfo {
        int level = 0;
        int maxLevel = 0;
        int resetLevel = 0; ///< From which a reset is offered.
        int battleTime = 0; ///< The end of the fight cooldown.
        int resetGold = 0;
    };

    static void ParseGhost(_tGhostInfo& ghost, DataView data);
    static void ParseMyInfo(_tMyInfo& info, DataView data);
    /// Shows the item that the arrest brought and keeps touches off for a while.
    static void PlayZhKArrestAnima(Node* node, int itemId);

    ZGhostMeetWindow();
    ~ZGhostMeetWindow() override;
    void init() override;
    void onEnterTransitionDidFinish() override;

    /// Takes "ThiefInfo" and "TFPlayerInfo", each when present.
    bool initWithData(DataView data);
    void resetUI();

    const _tGhostInfo& getGhost() const { return m_ghost; }

private:
    void onArrestClick(Node* sender);
    void onProcessLater();
    void notifyArrsetMsg(const Reply& reply);

    ZRichLabelTTF* m_pReward = nullptr;
    ZRichLabelTTF* m_pRewardTxt = nullptr;
    Label* m_pTimer = nullptr;
    Label* m_pClearCD = nullptr;
    Button* m_pBtnArrest = nullptr;
    Button* m_pBtnAddFriend = nullptr;
    Node* m_pGhostNode = nullptr;
    Ref<ZGhostMeetCell> m_cell;

    _tGhostInfo m_ghost;
    _tMyInfo m_myInfo;
};

} // namespace game
