/// What the city's buildings and buttons open.
#include "game/account/AccountScreens.h"
#include "game/account/city/ZMainCityWindow.h"
#include "game/account/city/ZMainMenu.h"
#include "game/account/messenger/ZLineFriendManager.h"
#include "game/battle/BattleScreens.h"
#include "game/foundation/Screens.h"
#include "game/foundation/config/ZGameConfig.h"
#include "game/foundation/manager/CrossDelegate.h"
#include "game/foundation/net/ZCommonErrorProcess.h"
#include "game/foundation/ui/Glow.h"
#include "game/foundation/ui/ZUIHelper.h"
#include "game/foundation/window/Build.h"
#include "game/guild/GuildScreens.h"
#include "game/modes/ModeScreens.h"
#include "game/shop/ShopScreens.h"
#include "platform/controls/Button.h"

namespace game {
namespace {

/// The buttons that do nothing but open a screen.
constexpr std::pair<city::Tag, const screens::Screen*> kScreens[] = {
    {city::kForge, &screens::Strengthening},   {city::kArena, &screens::WeeklyBattles},
    {city::kTemple, &screens::Temple},         {city::kHellTower, &screens::HellTower},
    {city::kAwakening, &screens::Awakening},   {city::kFourSymbols, &screens::FourSymbols},
    {city::kDungeons, &screens::Dungeons},     {city::kGuild, &screens::Guild},
    {city::kFragments, &screens::Fragments},   {city::kColosseum, &screens::Colosseum},
    {city::kActivities, &screens::Activities}, {city::kRewards, &screens::RewardCentre},
    {city::kInvasion, &screens::BossInvasion}, {city::kGhostHunt, &screens::GhostHunt},
    {city::kAvatar, &screens::PlayerInfo},
};

} // namespace

// Opens what belongs to the button and then takes away its "new" mark, both the stored one and the
// glow. The stored mark is a setting numbered by the tag, and checkBuildingShining would light the
// glow again on the next entry if it were not cleared.
void ZMainCityWindow::onBuildingClick(int tag) {
    playButtonSound();
    open(tag);
    ZGameConfig::setConfig(settings::kNewMarkBase + tag, 0);
    // Tags above the menu buttons belong to the header and are left out. The avatar, 301, glows
    // under the same kNewTag to ask for a name, and that glow must outlast a tap.
    if (tag <= city::kLastMenuButton) {
        // A building glows on its animation holder, a menu button on itself, so the node to clear
        // depends on the range: 102 takes the holder, 202 the button.
        ZUIHelper::removeUIAnimByTag(tag <= city::kLastBuilding ? animationHolder(tag) : button(tag), glow::kNewTag);
    }
}

// Tags that need more than opening a screen have their own case; the rest are looked up in
// kScreens, and a tag found in neither does nothing.
void ZMainCityWindow::open(int tag) {
    switch (tag) {
    case city::kCampaign:
    case city::kHeavenTower:
        // These come behind the loading screen, which does not take the city's place on the window stack.
        if (screens::open(tag == city::kCampaign ? screens::ChapterMap : screens::HeavenTower)) {
            // Called by hand, since no change of the stack does it here, and only if the screen
            // really opened; otherwise the city would count as left while still in front.
            onExit();
        }
        break;
    case city::kChat:
        CrossDelegate::ShowChatFullView();
        break;
    case city::kShop:
        screens::openShop();
        break;
    case city::kDeck:
        screens::openDeck(nullptr);
        break;
    case city::kMainMenu:
        present<ZMainMenu>();
        break;
    case city::kNews:
        CrossDelegate::ShowNews();
        break;
    case city::kTopUp:
        CrossDelegate::ShowIAP();
        break;
    case city::kAssistant:
        // The glow goes at once, but checkAssist puts it back within seconds as long as
        // canEatPeach holds.
        ZUIHelper::removeUIAnimByTag(button(tag), glow::kAttentionTag);
        screens::open(screens::Assistant);
        break;
    case city::kFriends:
        // For a guest the check returns true, having dealt with the tap itself, and the friends'
        // screen stays closed.
        if (!ZLineFriendManager::checkAndTipIsGuest()) {
            screens::open(screens::LineFriends);
        }
        break;
    case city::kVip:
        screens::openVip();
        break;
    case city::kEnergy:
        ZCommonErrorProcess::getInstance()->AddEnergy();
        break;
    default:
        // The tags in the table are distinct, so at most one screen opens.
        for (const auto& [opener, screen] : kScreens) {
            if (opener == tag) {
                screens::open(*screen);
            }
        }
    }
}

} // namespace game
