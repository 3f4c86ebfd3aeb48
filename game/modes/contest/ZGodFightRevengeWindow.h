/// The contest battles that the player lost: each can be watched again, its decks looked at, or fought for revenge.
#pragma once

#include "game/battle/playback/ZBattleController.h"
#include "game/foundation/list/CellList.h"
#include "game/foundation/window/ZWindow.h"

#include <array>
#include <string>

namespace engine {
class Label;
}

namespace zolta {
class ZRichLabelTTF;
}

namespace game {

class ZRichSprite;

/// One lost battle.
struct ContestVideo {
    struct Player {
        int uid = 0;
        std::string name;
        int avatar = 0;
        int level = 0;
    };

    int pid = 0; ///< Also the id of a revenge fight.
    int type = 0;
    int version = 0;
    int active = 0;
    int playId = 0;
    int win = 0; ///< 0 when the player lost.
    int rank1 = 0;
    int rank2 = 0;
    int point = 0;
    /// The left side, then the right.
    std::array<Player, 2> players;

    static ContestVideo parse(DataView data);
};

class ZGodFightRevengeCell : public ZTableViewCell {
public:
    ZGodFightRevengeCell();
    static Ref<ZGodFightRevengeCell> create();

    void setVideoObj(const ContestVideo* video) { m_video = video; }
    const ContestVideo* getVideoObj() const { return m_video; }
    void resetUI();

private:
    void showPlayer(const ContestVideo::Player& player, ZRichSprite* icon, Label* name, Label* level);
    void onLeftClick();
    void onRightClick();
    void onVideoClick();
    void onFightClick();

    zolta::ZRichLabelTTF* p_mFightResult = nullptr;
    ZRichSprite* m_pLeftIcon = nullptr;
    ZRichSprite* m_pRightIcon = nullptr;
    Label* m_pLeftName = nullptr;
    Label* m_pLeftLevel = nullptr;
    Label* m_pRightName = nullptr;
    Label* m_pRightLevel = nullptr;
    Button* m_pBtnLeft = nullptr;
    Button* m_pBtnRight = nullptr;
    Button* m_pBtnVideo = nullptr;
    Button* m_pBtnFight = nullptr;
    const ContestVideo* m_video = nullptr;
};

class ZGodFightRevengeWindow : public ZWindow, public ZBattleDelegate {
public:
    using Video = ContestVideo;

    ZGodFightRevengeWindow();
    ~ZGodFightRevengeWindow() override;
    void onPresented() override;

    void onBattleBegin() override {}
    void onBattleEnded(int winner, DataView reward, DataView extra) override;

private:
    void notifyActionMsg(const Reply& reply);

    CellList<ZGodFightRevengeCell, Video> m_videos;
};

} // namespace game
