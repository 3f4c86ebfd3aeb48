/// What the deck overview and the deck editors share: the player, the slots that their level opens, the magic slots.
#pragma once

#include "game/battle/cards/ZMagicCell.h"
#include "game/battle/select/ListRules.h"
#include "game/foundation/guide/GuideHooks.h"
#include "game/foundation/model/ZPlayer.h"

namespace game {

inline constexpr int kDeckCardSlots = 10;
inline constexpr int kDeckMagicSlots = 4;
inline constexpr int kDeckSlotsInRow = 5;

/// Uids that the bag lacks count nothing.
int leadershipOf(const ZUserBag& bag, const Uids& cards);
/// "Opens at level N", for the first level with exactly that many slots. Empty when there is no such level.
std::string unlockCaption(ZSelType type, int slotCount);
/// The rule for a single line of a guide, which is due once the step before it is passed.
GuideHook nextGuideChat(int guide, int step);

/// The mix-in of a window that shows one player's deck.
class DeckView {
public:
    virtual int openedCardNum() const;
    virtual int openedMagicNum() const;

    /// Whether the first locked slot says when it opens.
    bool isNeedLockInfo() const { return m_needLockInfo; }
    void setNeedLockInfo(bool need) { m_needLockInfo = need; }

protected:
    /// A pooled magic cell on a ground in the colour of its race.
    struct MagicSlot {
        /// Draws the cell and the ground for the magic that the cell holds.
        void redraw() const;

        /// Its sprites are dimmed while the slot is locked.
        Node* frame = nullptr;
        Sprite* ground = nullptr;
        Ref<ZMagicCell> cell;
    };

    ~DeckView() = default;

    bool showsCurrentPlayer() const { return m_player.get() == ZPlayer::currPlayer(); }
    /// Empty for all but the first locked slot.
    std::string lockCaption(ZSelType type, int slot) const;
    void placeMagicSlot(int slot, Node& frame, Sprite& ground, ZMagicTouchedDelegate& delegate);
    /// Those of the player's current deck.
    void showMagics();

    Ref<ZPlayer> m_player;
    std::array<MagicSlot, kDeckMagicSlots> m_magicSlots;

private:
    bool m_needLockInfo = false;
};

} // namespace game
