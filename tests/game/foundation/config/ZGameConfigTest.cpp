/*
 * Checks how settings are stored for each player and how an item's id alone decides its kind,
 * texts and pictures. The settings test writes as one player, reads the stored keys back and then
 * changes to a second player. The item test runs a table of ids through all the getters at once.
 */
#include "game/foundation/config/ZGameConfig.h"

#include "game/foundation/model/ZPlayer.h"
#include "platform/files/UserDefaults.h"
#include "tests/support/SampleTables.h"

namespace game {
namespace {

TEST(GameConfig, SettingsAreKeptByPlayer) {
    const test::TempRoots roots;
    ZPlayer::currPlayer()->setUserID(7);
    EXPECT_EQ(ZGameConfig::getIntValue(1000), 1);
    EXPECT_EQ(ZGameConfig::getStrValue(1004), "0");
    EXPECT_EQ(ZGameConfig::getStrValue(214), "");
    // Some numbers are stored under a name of their own, and 214 simply under its digits.
    for (const int number : {1000, 1001, 1002, 1004, 214}) {
        ZGameConfig::setConfig(number, 5);
    }
    ZGameConfig::setConfig("own", "5", false);
    ZGameConfig::setConfig("shared", "5", true);

    // Throws the instance away, so the values below have to come from what was saved and not from
    // memory.
    UserDefaults::purgeInstance();
    for (const char* key : {"m7_backMusic", "m7_music", "m7_auto", "m7_maxMaile", "m7_214", "m7_own", "shared"}) {
        EXPECT_EQ(UserDefaults::getInstance().getString(key), "5") << key;
    }
    ZPlayer::currPlayer()->setUserID(8);
    // Player 8 sees the defaults, since keys carry the player's id as in m7_. Only the key set
    // with true is shared.
    EXPECT_EQ(ZGameConfig::getIntValue(1001), 1);
    EXPECT_EQ(ZGameConfig::getIntValue(1002), 1);
    EXPECT_EQ(ZGameConfig::getConfig("own", false), "");
    EXPECT_EQ(ZGameConfig::getConfig("shared", true), "5");
}

TEST(GameConfig, DescribesEveryKindOfItem) {
    const test::SampleTables tables;
    // These are the counts for four and five stars: 9501 with five gives 15, 40041 with four gives
    // 14. The others in the table give 10.
    ZGameConfig::Uni4 = 14;
    ZGameConfig::Uni5 = 15;
    using enum ItemType;
    // The columns are id, type, name, icon, large icon, stars, race and fragment count. The type
    // follows from the id's range even where no row exists, as 8999 and 9000 show. A fragment's id
    // is that of its card or magic with one more digit: 40041 / 10 = 4004. An id without a row has
    // race 1. 59990 lies among the fragments but is a Prop.
    const std::tuple<int, ItemType, std::string, std::string, std::string, int, int, int> cases[] = {
        {42, Prop, "Water Bead", "42.png", "", 0, 1, 10},
        {999, Prop, "", "", "", 0, 1, 10},
        {3023, Card, "Lantern Fox", "game/card/120_120/3023_c.jpg", "game/card/318_440/3023_a.jpg", 3, 3, 10},
        {6007, Card, "Wanderer", "game/card/120_120/6007_c.jpg", "", 0, 1, 10},
        {8999, Card, "", "", "", 0, 1, 10},
        {9000, Magic, "", "", "", 0, 1, 10},
        {9501, Magic, "Sun Trident", "game/magic/9501_c.png", "game/magic/9501_a.jpg", 5, 3, 15},
        {10000, CardFragment, "", "", "", 0, 1, 10},
        {40041, CardFragment, "Kinnari Fragment", "game/card/120_120/4004_c.jpg", "game/card/318_440/4004_a.jpg", 4, 4,
         14},
        {59990, Prop, "Mystery Fragment", "59990.png", "", 0, 1, 10},
        {94011, MagicFragment, "Naga Gem Fragment", "game/magic/9401_c.png", "game/magic/9401_a.jpg", 4, 2, 14},
        {100000, None, "", "", "", 0, 1, 10},
    };
    for (const auto& expected : cases) {
        const int id = std::get<0>(expected);
        EXPECT_EQ(std::tuple(id, ZGameConfig::getItemType(id), ZGameConfig::getItemName(id),
                             ZGameConfig::getItemIcon(id), ZGameConfig::getItemIconLarge(id),
                             ZGameConfig::getItemStar(id), ZGameConfig::getRaceID(id),
                             ZGameConfig::getFragUniCount(id)),
                  expected);
    }
    EXPECT_EQ(ZGameConfig::getItemNameAndCount({42, 8}), "Water Beadx8");
    EXPECT_EQ(ZGameConfig::getRaceIcon(40041), "card_c_4.png");
    EXPECT_EQ(ZGameConfig::getRaceIconLarge(1), "game/card/382_524/card_a_1.png");
}

} // namespace
} // namespace game
