/*
 * Fills the configuration tables by calling their load functions one after another in a fixed
 * order. The counts that they return are dropped, so a caller learns nothing here about a table
 * that stayed empty.
 */
#include "game/foundation/config/LoadConfig.h"

#include "game/foundation/config/CardTables.h"
#include "game/foundation/config/GuildTables.h"
#include "game/foundation/config/ModeTables.h"
#include "game/foundation/config/PlayerTables.h"
#include "game/foundation/config/ShopTables.h"

namespace game {

void loadConfig() {
    ZHero::load();
    ZCard::load();
    ZMagic::load();
    ZSkill::load();
    ZBuff::load();
    ZProp::load();
    // Has to stay ahead of the stages: they look their monsters up while loading, and one that is
    // not found leaves the stage with the head from its own file.
    ZMonster::load();
    ZLevel::load(); // takes the heads of the monsters
    ZTemple::load();
    ZHeaven::load();
    ZStrong::load();
    ZSymbol::load();
    ZPvp::load();
    ZUpgrade::load();
    ZUgExchange::load();
    ZChallenge::load();
    ZNewbie::load();
    ZAchieve::load();
    ZBuilding::load();
    ZFragExchange::load();
    ZPvpExchange::load();
    ZFriendRewardConfig::load();
    ZVipConfig::load();
    ZTips::load();
    ZDungeon::load();
    ZGhost::load();
    ZFcMember::load();
    ZFcCave::load();
    ZFcCaveEvent::load();
    ZFcTech::load();
    ZFcPvp::load();
    ZFcIcon::load();
    ZFcBuilding::load();
    ZWpBuff::load();
    ZWpReward::load();
    ZCompse::load();
}

} // namespace game
