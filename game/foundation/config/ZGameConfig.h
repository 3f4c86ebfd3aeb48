/// The local settings, and what an item id looks like and is called.
#pragma once

#include "game/foundation/config/Items.h"

#include <string>
#include <string_view>

namespace game {

/// The numbered settings that have a name or a default, all of them the current player's, as is any other number.
namespace settings {
inline constexpr int kMusic = 1000;        ///< On by default.
inline constexpr int kSoundEffects = 1001; ///< On by default.
inline constexpr int kAutoBattle = 1002;   ///< On by default.
inline constexpr int kHighestMailSeen = 1004;
/// The "new" mark of a building or button of the city is at this plus its tag.
inline constexpr int kNewMarkBase = 1000;
inline constexpr int kDeckButtonMark = 1203;
inline constexpr int kNewCardSlot = 1401;
inline constexpr int kNewMagicSlot = 1402;
inline constexpr int kNewDeck = 1403;
} // namespace settings

class ZGameConfig {
public:
    /// How many universal fragments may stand in for those of a 4-star and a 5-star item. The server sets all three.
    static int Uni4;
    static int Uni5;
    static float GhostListRefreshSecond;

    /// Every write is flushed at once. A named setting is the current player's unless `raw` is set.
    static void setConfig(std::string_view name, std::string_view value, bool raw);
    static std::string getConfig(std::string_view name, bool raw);
    static void setConfig(int number, std::string_view value);
    static void setConfig(int number, int value);
    static std::string getStrValue(int number);
    static int getIntValue(int number);

    static std::string getKeyString(int number);
    static std::string getKeyString(std::string_view name);
    static std::string getKeyDefault(int number);

    static ItemType getItemType(int id);
    /// Empty for an item without a record.
    static std::string getItemName(int id);
    /// The name and the count as reward lines show them, "Earth Beadx8".
    static std::string getItemNameAndCount(ItemCount item);
    /// Of a prop a sprite frame, of anything else a picture file.
    static std::string getItemIcon(int id);
    /// Empty for a prop.
    static std::string getItemIconLarge(int id);
    static int getItemStar(int id);
    static int getFragUniCount(int id);
    /// 1 for an item without a race.
    static int getRaceID(int id);
    /// A sprite frame.
    static std::string getRaceIcon(int id);
    /// A picture file.
    static std::string getRaceIconLarge(int id);
};

/// The card or magic that an item is, or is a fragment of; any other item is itself. A fragment's id is that of its
/// card or magic with one more digit.
struct WholeItem {
    ItemType type;
    int id;
};

WholeItem wholeOf(int itemId);

} // namespace game
