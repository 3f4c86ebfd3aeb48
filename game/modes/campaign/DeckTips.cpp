/*
 * Compares the current deck with the cards left out of it and picks at most one tip per call. The
 * weakest values in the deck are set against the strongest outside it, and the first applicable
 * tip that has not been given wins. A flag in the game's settings records each tip as given, so a
 * later call can move on to the next one.
 */
#include "game/modes/campaign/DeckTips.h"

#include "game/foundation/config/PlayerTables.h"
#include "game/foundation/config/ZGameConfig.h"
#include "game/foundation/model/ZPlayer.h"

#include <algorithm>

namespace game::campaign {
namespace {

constexpr int kChaptersWithTips = 10;

struct Rating {
    int level;
    int stars;
};

/// Each of the two may come from another card.
Rating lowestInDeck(const ZUserBag& bag) {
    // These starting values are also a ceiling: an empty deck rates as level 10 with 5 stars.
    Rating lowest{10, 5};
    for (const int uid : bag.getCardsInCurrGroup()) {
        if (const ZUserCard* card = bag.cardByUId(uid)) {
            // Cards of level 4 with 3 stars and level 7 with 2 stars give {4, 2}, a pair that
            // neither card has.
            lowest = {std::min(lowest.level, card->getLevel()), std::min(lowest.stars, card->record().stars)};
        }
    }
    return lowest;
}

Rating highestOutsideDeck(const ZUserBag& bag) {
    Rating highest{0, 0};
    for (const int uid : bag.getCardsWithoutInCurrGroup()) {
        const ZUserCard* card = bag.cardByUId(uid);
        highest.level = std::max(highest.level, card->getLevel());
        // Stars count for fighters alone, whereas the level above counts for cards of every type.
        if (card->record().type == CardType::Fighter) {
            highest.stars = std::max(highest.stars, card->record().stars);
        }
    }
    return highest;
}

} // namespace

std::string_view takeDeckTip(int chapter) {
    // Chapters count from 0, so indexes 0 to 9 get tips.
    if (chapter >= kChaptersWithTips) {
        return {};
    }
    const ZUserBag& bag = currentBag();
    const auto deckSize = std::ssize(bag.getCardsInCurrGroup());
    const int slots = ZHero::forLevel(ZPlayer::currPlayer()->getLevel()).cardSlots;
    const Rating inDeck = lowestInDeck(bag);
    const Rating outside = highestOutsideDeck(bag);

    // The order is the priority: an empty deck is mentioned before a weak one.
    const struct {
        int setting;
        bool applies;
        std::string_view text;
    } tips[] = {
        {47701, deckSize == 0, "ZLV_NOCARD_INGROUP_TIP"},
        {47702, chapter >= 1 && deckSize < slots, "ZLV_FIL_CARDG_TIP"},
        {47703, inDeck.level < outside.level, "ZLV_HLV_CARD_TIP"},
        {47704, inDeck.stars < outside.stars, "ZLV_HSTAR_CARD_TIP"},
    };
    for (const auto& tip : tips) {
        // A setting of 0 means not yet given. It becomes 1 before the key is returned, so asking
        // again uses the tip up even if the caller shows nothing.
        if (tip.applies && ZGameConfig::getIntValue(tip.setting) == 0) {
            ZGameConfig::setConfig(tip.setting, 1);
            return tip.text;
        }
    }
    return {};
}

} // namespace game::campaign
