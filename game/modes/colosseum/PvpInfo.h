/// One tournament of the colosseum as the server last told it, with the player's entry: the dealt cards, the deck and
/// the reward card. The colosseum window holds both tournaments; the windows above it share them.
#pragma once

#include "game/foundation/model/ZPlayer.h"

#include <vector>

namespace game {

class _tHPVPInfo : public Object {
public:
    /// The two tournaments' types.
    static constexpr int kTypes = 2;

    enum Phase { kSignUp = 0, kDeck = 1, kDeckClosing = 2, kMatches = 3 };

    int pid = 0;  ///< The server's instance of the tournament.
    int type = 0; ///< 1 or 2.
    int state = 0;
    int remain = 0;      ///< When the phase ends, on the server's clock.
    int finalRemain = 0; ///< When the final result is due.
    int userStatus = 0;  ///< 1 once the player has signed up.
    int selectNum = 0;
    int maxSelectNum = 0;
    int costMoney = 0;
    /// Its user id is 0 until there is a winner; its data holds "LdRank", "LdLayerID", "LastWinPoint", "LastWinCard".
    Ref<ZPlayer> lastWinner = make<ZPlayer>();
    /// With a bag of its own; its data holds "RewardCard", "Point" and "SelectNum".
    Ref<ZPlayer> entry = ZPlayer::createWithBag();

    bool isSignedUp() const { return userStatus == 1; }
    /// An element of "PVPInfo".
    void parse(DataView info);
    /// The catalogue ids of the dealt cards, in the bag's order.
    void getCardId(std::vector<int>& ids) const;
    std::vector<int> getCardIds() const;
    /// What the tournament is paid in, and the name of that currency.
    std::string currencyName() const;
};

} // namespace game
