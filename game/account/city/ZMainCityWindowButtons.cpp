/// What the city's buildings and buttons open.
#include "game/account/city/ZMainCityWindow.h"
#include "game/account/city/ZMainMenu.h"
#include "game/account/messenger/ZLineFriendManager.h"
#include "game/foundation/Screens.h"
#include "game/foundation/config/ZGameConfig.h"
#include "game/foundation/manager/CrossDelegate.h"
#include "game/foundation/net/ZCommonErrorProcess.h"
#include "game/foundation/ui/Glow.h"
#include "game/foundation/ui/ZUIHelper.h"
#include "game/foundation/window/Build.h"
#include "platform/controls/Button.h"

namespace game {
namespace {

using screens::Screen;

/// The buttons that do nothing but open a screen.
constexpr std::pair<city::Tag, Screen> kScreens[] = {
    {city::kForge, Screen::Strengthening},   {city::kArena, Screen::WeeklyBattles},
    {city::kTemple, Screen::Temple},         {city::kHellTower, Screen::HellTower},
    {city::kAwakening, Screen::Awakening},   {city::kFourSymbols, Screen::FourSymbols},
    {city::kDungeons, Screen::Dungeons},     {city::kGuild, Screen::Guild},
    {city::kFragments, Screen::Fragments},   {city::kColosseum, Screen::Colosseum},
    {city::kActivities, Screen::Activities}, {city::kRewards, Screen::RewardCentre},
    {city::kInvasion, Screen::BossInvasion}, {city::kGhostHunt, Screen::GhostHunt},
    {city::kAvatar, Screen::PlayerInfo},
};

} // namespace

void ZMainCityWindow::onBuildingClick(int tag) {
    playButtonSound();
    open(tag);
    ZGameConfig::setConfig(settings::kNewMarkBase + tag, 0);
    if (tag <= city::kLastMenuButton) {
        ZUIHelper::removeUIAnimByTag(tag <= city::kLastBuilding ? animationHolder(tag) : button(tag), glow::kNewTag);
    }
}

void ZMainCityWindow::open(int tag) {
    switch (tag) {
    case city::kCampaign:
    case city::kHeavenTower:
        // These come behind the loading screen, which does not take the city's place on the window stack.
        if (screens::open(tag == city::kCampaign ? Screen::ChapterMap : Screen::HeavenTower)) {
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
        ZUIHelper::removeUIAnimByTag(button(tag), glow::kAttentionTag);
        screens::open(Screen::Assistant);
        break;
    case city::kFriends:
        if (!ZLineFriendManager::checkAndTipIsGuest()) {
            screens::open(Screen::LineFriends);
        }
        break;
    case city::kVip:
        screens::openVip();
        break;
    case city::kEnergy:
        ZCommonErrorProcess::getInstance()->AddEnergy();
        break;
    default:
        for (const auto& [opener, screen] : kScreens) {
            if (opener == tag) {
                screens::open(screen);
            }
        }
    }
}

} // namespace game
