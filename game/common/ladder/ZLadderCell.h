/// The rows of a ladder: a neighbour to challenge, the gap between two blocks of rows, and a top player whose deck can
/// be looked at. The rankings of other modes derive their rows from these.
#pragma once

#include "game/common/ladder/LadderInfo.h"
#include "game/foundation/list/ZTableViewCell.h"

#include <array>
#include <optional>

namespace engine {
class Button;
class Sprite;
} // namespace engine

namespace game {

class ZRichLabelTTF2;
class ZRichSprite;

class ZLadderCell : public ZTableViewCell {
public:
    /// Where a row stands in its block, as bits: its decorations follow from them.
    enum ZLadderPos {
        kTop = 1, ///< Shows "m_pTop".
        kMiddle = 2,
        kBottom = 4, ///< Shows "m_pButtom" in place of "m_pLine".
        kSingle = kTop | kBottom,
        kGap = 16, ///< No player: only "m_pGap".
    };

    /// A subclass passes an empty name, binds its own members and calls `load`.
    explicit ZLadderCell(std::string_view layout = "LadderCell.ccbi");

    /// The place of a row in a ranking of `count` rows that is drawn from its first row down.
    static int posInList(int index, int count);
    void init() override;
    /// Also forgets the player and the win.
    void clear() override;

    int getPos() const { return m_pos; }
    void setPos(int pos) { m_pos = pos; }
    bool isWin() const { return m_isWin; }
    void setWin(bool win) { m_isWin = win; }
    /// The row keeps a copy; null unbinds it.
    const _tLadderInfo* getLadderInfo() const { return m_info ? &*m_info : nullptr; }
    void setLadderInfo(const _tLadderInfo* info);

    virtual void resetUI();
    virtual void onChallengeClick();

protected:
    /// Shows the cards, largest first where the caller sorted them; a slot without a card id above 0 is hidden.
    void showCards(const std::vector<int>& cards);
    bool isGap() const { return m_pos == kGap; }

    Sprite* m_pTop = nullptr;
    Sprite* m_pButtom = nullptr;
    Sprite* m_pLine = nullptr;
    Sprite* m_pWinIcon = nullptr;
    Node* m_pInfoNode = nullptr;
    ZRichLabelTTF2* m_pGap = nullptr;
    ZRichLabelTTF2* m_pRank = nullptr;
    ZRichLabelTTF2* m_pName = nullptr;
    ZRichLabelTTF2* m_pPoint = nullptr;
    ZRichLabelTTF2* m_pLevel = nullptr;
    ZRichSprite* m_pIcon = nullptr;
    std::array<ZRichSprite*, 3> m_pCardIcon{};
    Button* m_pBtnChallenge = nullptr;

private:
    int m_pos = kMiddle;
    bool m_isWin = false;
    std::optional<_tLadderInfo> m_info;
};

/// Its layout has a deck button in place of the challenge, and a tap anywhere on the row shows the deck too.
class ZLadderFamousCell : public ZLadderCell {
public:
    explicit ZLadderFamousCell(std::string_view layout = "LadderCell2.ccbi");

    void onCardGroupClick();
};

} // namespace game
