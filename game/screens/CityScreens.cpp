/*
 * Opens a window for a Screen value and tells the caller whether it did. Screens with a window are
 * presented and give true; the others go through missing, which logs their name and gives false.
 */
#include "game/battle/awaken/ZCardAwakeWindow.h"
#include "game/battle/replay/ZReplayWindow.h"
#include "game/battle/sell/ZSellCardWindow.h"
#include "game/battle/strengthen/ZStrongWindow.h"
#include "game/battle/symbols/ZFourSymbolWindow.h"
#include "game/foundation/Screens.h"
#include "game/foundation/net/ZCommonErrorProcess.h"
#include "game/foundation/window/Build.h"
#include "game/modes/campaign/ZChapterSelectWinodw.h"
#include "game/modes/ghost/ZGhostListWindow.h"
#include "game/screens/NotAvailable.h"

namespace game::screens {
namespace {

// Always returns false, so a case can log and report failure in one statement.
bool missing(std::string_view screen) {
    notAvailable(screen);
    return false;
}

} // namespace

// The switch has no default, which lets a compiler warn when a new Screen value has no case. The
// return after it covers a number that matches no enumerator. A false result means nothing was
// opened, so the caller can react to it.
bool open(Screen screen) {
    switch (screen) {
    case Screen::ChapterMap:
        // This window brings its own loading step, so it is started through its class instead of
        // present.
        ZChapterSelectWinodw::startWithLoading();
        return true;
    case Screen::Strengthening:
        present<ZStrongWindow>();
        return true;
    case Screen::WeeklyBattles:
        return missing("The arena");
    case Screen::HeavenTower:
        return missing("The heaven tower");
    case Screen::Temple:
        return missing("The temple");
    case Screen::HellTower:
        return missing("The hell tower");
    case Screen::Awakening:
        present<ZCardAwakeWindow>();
        return true;
    case Screen::FourSymbols:
        present<ZFourSymbolWindow>();
        return true;
    case Screen::Dungeons:
        return missing("The dungeon list");
    case Screen::Guild:
        return missing("The guild");
    case Screen::Fragments:
        return missing("The fragment exchange");
    case Screen::Colosseum:
        return missing("The colosseum");
    case Screen::Activities:
        return missing("The activities window");
    case Screen::RewardCentre:
        return missing("The reward centre");
    case Screen::Assistant:
        return missing("The daily assistant");
    case Screen::BossInvasion:
        return missing("The boss invasion");
    case Screen::GhostHunt:
        present<ZGhostListWindow>();
        return true;
    case Screen::LineFriends:
        return missing("The messenger friend window");
    case Screen::PlayerInfo:
        return missing("The player's profile");
    case Screen::CardHandbook:
        return missing("The card handbook");
    case Screen::MagicHandbook:
        return missing("The magic handbook");
    case Screen::Achievements:
        return missing("The achievement list");
    case Screen::Replays:
        // The window is presented first and then given its request, since present returns the
        // window that initWithRequest is called on.
        present<ZReplayWindow>()->initWithRequest(
            make<ZDataRequest>(ActionId::ListReplays, Params{{"BattleType", -1}}));
        return true;
    case Screen::CardSale:
        present<ZSellCardWindow>();
        // The two sale screens alone make a further call after presenting: updateCard for cards
        // and updateMagic for magics. Keep each paired with its own window.
        ZCommonErrorProcess::getInstance()->updateCard();
        return true;
    case Screen::MagicSale:
        present<ZSellMaigcWindow>();
        ZCommonErrorProcess::getInstance()->updateMagic();
        return true;
    case Screen::Mail:
        return missing("The mail window");
    case Screen::Settings:
        return missing("The settings window");
    }
    return false;
}

} // namespace game::screens
