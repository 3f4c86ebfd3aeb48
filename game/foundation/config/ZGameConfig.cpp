/*
 * Stores the settings of each player under keys of their own and derives an item's kind, name,
 * picture, stars and race from its id. Settings go through `getKeyString`, which puts the current
 * user's id into the key, unless the caller asks for the raw name. Item questions start from the
 * number range of the id in `getItemType`; most then go through `wholeOf`, so that a fragment
 * answers with the data of its card or magic. Names are the exception and use the fragment's own
 * record.
 */
#include "game/foundation/config/ZGameConfig.h"

#include "game/foundation/Hooks.h"
#include "game/foundation/config/CardTables.h"
#include "game/foundation/config/PlayerTables.h"
#include "game/foundation/text/ZLocalString.h"
#include "platform/core/Numbers.h"
#include "platform/files/UserDefaults.h"

#include <fmt/format.h>

namespace game {
namespace {

constexpr int kFirstCard = 1000;
constexpr int kFirstMagic = 9000;
constexpr int kFirstFragment = 10000;
/// Its would-be fragments, 59990 to 59999, are props.
constexpr int kPropsAmongFragments = 5999;
constexpr int kDefaultFragUniCount = 10;
constexpr int kDefaultRace = 1;

void store(std::string_view key, std::string_view value) {
    UserDefaults::getInstance().setString(key, value);
    UserDefaults::getInstance().flush();
}

bool isAvatar(int id) {
    return id == items::kFirstAvatar || id == items::kSecondAvatar;
}

// Null for props and for ids outside the ranges, which is why the callers bring a fallback of
// their own.
const ZKey* findWholeRecord(int id) {
    const WholeItem whole = wholeOf(id);
    if (whole.type == ItemType::Card) {
        return ZCard::cards.find(whole.id);
    }
    return whole.type == ItemType::Magic ? ZMagic::magics.find(whole.id, 0) : nullptr;
}

// A record may hold a negative race, which `getRaceID` passes on as it is. The frames need a real
// one, so it becomes race 1 here.
int frameRace(int id) {
    const int race = ZGameConfig::getRaceID(id);
    return race < 0 ? kDefaultRace : race;
}

} // namespace

int ZGameConfig::Uni4 = kDefaultFragUniCount;
int ZGameConfig::Uni5 = kDefaultFragUniCount;
float ZGameConfig::GhostListRefreshSecond = 5;

void ZGameConfig::setConfig(std::string_view name, std::string_view value, bool raw) {
    store(raw ? std::string(name) : getKeyString(name), value);
}

std::string ZGameConfig::getConfig(std::string_view name, bool raw) {
    return UserDefaults::getInstance().getString(raw ? std::string(name) : getKeyString(name));
}

void ZGameConfig::setConfig(int number, std::string_view value) {
    store(getKeyString(number), value);
}

void ZGameConfig::setConfig(int number, int value) {
    setConfig(number, std::to_string(value));
}

std::string ZGameConfig::getStrValue(int number) {
    return UserDefaults::getInstance().getString(getKeyString(number), getKeyDefault(number));
}

int ZGameConfig::getIntValue(int number) {
    return parseInt(getStrValue(number));
}

// The stored words differ from the constants: "music" is the key of the sound effects and
// "backMusic" that of the music. Changing a word would orphan the values that players have already
// saved. For user 7, setting 1000 is kept at "m7_backMusic" and setting 1203 at "m7_1203".
std::string ZGameConfig::getKeyString(int number) {
    switch (number) {
    case settings::kMusic:
        return getKeyString("backMusic");
    case settings::kSoundEffects:
        return getKeyString("music");
    case settings::kAutoBattle:
        return getKeyString("auto");
    case settings::kHighestMailSeen:
        return getKeyString("maxMaile");
    default:
        return getKeyString(std::to_string(number));
    }
}

// The user is looked up at each call, so a key built before a change of player still belongs to
// the former one.
std::string ZGameConfig::getKeyString(std::string_view name) {
    return fmt::format("m{}_{}", hooks::currentUserId(), name);
}

std::string ZGameConfig::getKeyDefault(int number) {
    switch (number) {
    case settings::kMusic:
    case settings::kSoundEffects:
    case settings::kAutoBattle:
        return "1";
    case settings::kHighestMailSeen:
        return "0";
    default:
        return {};
    }
}

// Dropping the last digit leads from the fragment to its whole: 10453 is a card fragment and gives
// card 1045, 90011 gives magic 9001. Props and ids of no type come back unchanged.
WholeItem wholeOf(int itemId) {
    switch (const ItemType type = ZGameConfig::getItemType(itemId)) {
    case ItemType::CardFragment:
        return {ItemType::Card, itemId / 10};
    case ItemType::MagicFragment:
        return {ItemType::Magic, itemId / 10};
    default:
        return {type, itemId};
    }
}

// Below 1000 lie props, negative ids included, then cards up to 8999 and magics up to 9999. From
// 10000 the id without its last digit decides: 10000 to 89999 are card fragments, except for the
// props at 59990 to 59999, and 90000 to 99999 are magic fragments. From 100000 on there is no
// type.
ItemType ZGameConfig::getItemType(int id) {
    if (id < kFirstCard) {
        return ItemType::Prop;
    }
    if (id < kFirstFragment) {
        return id < kFirstMagic ? ItemType::Card : ItemType::Magic;
    }
    const int whole = id / 10;
    if (whole < kFirstMagic) {
        return whole == kPropsAmongFragments ? ItemType::Prop : ItemType::CardFragment;
    }
    return whole < kFirstFragment ? ItemType::MagicFragment : ItemType::None;
}

// Switches on the id's own type and not on `wholeOf`, so fragments fall to the default case and
// take their names from the prop table.
std::string ZGameConfig::getItemName(int id) {
    switch (getItemType(id)) {
    case ItemType::Card:
        return isAvatar(id) ? text("ZCOM_DEFAULT_AVATAR") : ZCard::cards[id].name;
    case ItemType::Magic:
        return ZMagic::magics[id].front().name;
    case ItemType::None:
        return {};
    default:
        return ZProp::props[id].name;
    }
}

std::string ZGameConfig::getItemNameAndCount(ItemCount item) {
    return fmt::format("{}x{}", getItemName(item.id), item.count);
}

std::string ZGameConfig::getItemIcon(int id) {
    const WholeItem whole = wholeOf(id);
    switch (whole.type) {
    case ItemType::Prop:
        return ZProp::props[id].icon;
    case ItemType::Card:
        // The avatar test uses the id as given, while the card picture uses the whole's id; a
        // fragment therefore shows the picture of its card.
        return isAvatar(id) ? hooks::headPicture(id) : hooks::cardPicture(whole.id, false);
    case ItemType::Magic:
        return hooks::magicPicture(whole.id, false);
    default:
        return {};
    }
}

std::string ZGameConfig::getItemIconLarge(int id) {
    const WholeItem whole = wholeOf(id);
    if (whole.type == ItemType::Card) {
        return hooks::cardPicture(whole.id, true);
    }
    return whole.type == ItemType::Magic ? hooks::magicPicture(whole.id, true) : std::string();
}

int ZGameConfig::getItemStar(int id) {
    const ZKey* record = findWholeRecord(id);
    return record ? record->stars : 0;
}

// Props have 0 stars and, like every item that has neither 4 nor 5, get the fixed 10.
int ZGameConfig::getFragUniCount(int id) {
    const int stars = getItemStar(id);
    if (stars == 4) {
        return Uni4;
    }
    return stars == 5 ? Uni5 : kDefaultFragUniCount;
}

int ZGameConfig::getRaceID(int id) {
    const ZKey* record = findWholeRecord(id);
    return record ? record->race : kDefaultRace;
}

std::string ZGameConfig::getRaceIcon(int id) {
    return raceFrameSmall(frameRace(id));
}

std::string ZGameConfig::getRaceIconLarge(int id) {
    return raceFrameLarge(frameRace(id));
}

} // namespace game
