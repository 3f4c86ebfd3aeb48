/// The knock-out bracket of a colosseum tournament: fifteen seats from the eight entrants to the champion, the
/// player's own result and reward, and the replays of its seven matches.
#pragma once

#include "game/common/ladder/LadderInfo.h"
#include "game/foundation/list/ZTableViewCell.h"
#include "game/foundation/window/ZWindow.h"
#include "game/modes/colosseum/PvpInfo.h"

#include <array>
#include <optional>

namespace engine {
class Button;
class Label;
class Sprite;
} // namespace engine

namespace game {

class ZRichLabelTTF2;
class ZRichSprite;

/// The badge of a player on a seat: head, name and level.
class ZColosseumNode : public ZTableViewCell {
public:
    ZColosseumNode();
    void init() override;
    void clear() override;

    /// A copy is kept; null leaves the badge empty, and hidden.
    const PlayerRecord* getPlayer() const { return m_player ? &*m_player : nullptr; }
    void setPlayer(const PlayerRecord* player);
    void resetUI();

private:
    ZRichSprite* m_pIcon = nullptr;
    ZRichLabelTTF2* m_pName = nullptr;
    ZRichLabelTTF2* m_pLevel = nullptr;
    std::optional<PlayerRecord> m_player;
};

class ZColosseumList : public ZWindow {
public:
    static constexpr int kSeats = 15;
    static constexpr int kChampion = kSeats - 1;
    static constexpr int kMatches = 7;

    ZColosseumList();
    ~ZColosseumList() override;
    void init() override;

    _tHPVPInfo* getPvpInfo() const { return m_record; }
    void setPvpInfo(_tHPVPInfo* record) { m_record = record; }
    /// Asks for the seats the first time; draws them once they are there.
    void resetUI();

    /// The seat that the winner of a match between this seat and its neighbour moves on to.
    static int getParentIndex(int seat) { return seat / 2 + 8; }
    /// The user id on a seat; 0 for an empty one, and for every seat before the bracket has come.
    int seatUser(int seat) const;

    void onReplayClick(int match);
    void onWatchReplayClick();
    void onCardConfigClick();
    /// Shows the deck of the player on that seat, if there is one.
    void onSeatClick(int seat);

private:
    void notifyColossenumList(DataView reply);
    void showSeat(int seat);

    std::array<Sprite*, kSeats - 1> m_pLight{};
    std::array<Sprite*, kSeats> m_pIconBg{};
    std::array<Button*, kMatches> m_pBtnReplay{};
    ZRichSprite* m_pWinnerIcon = nullptr;
    Label* m_pWinnerInfo = nullptr;
    ZRichSprite* m_pSelfIcon = nullptr;
    Label* m_pSelfName = nullptr;
    Label* m_pSelfLevel = nullptr;
    Label* m_pSelfResult = nullptr;
    Label* m_pSelfRewardCoin = nullptr;
    Sprite* m_pSelfRewardIcon = nullptr;
    Button* m_pBtnCardConfig = nullptr;
    Button* m_pBtnWatchReplay = nullptr;

    Ref<_tHPVPInfo> m_record;
    int m_type = 0;
    int m_state = 0;
    int m_point = 0;
    /// Empty until the bracket has come.
    std::vector<PlayerRecord> m_seats;
    std::array<Ref<ZColosseumNode>, kSeats> m_badges;
    bool m_isAsked = false;
};

} // namespace game
