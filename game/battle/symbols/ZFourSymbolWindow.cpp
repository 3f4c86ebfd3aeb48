/*
 * Opens the strengthening window of whichever symbol was tapped in the hall.
 */
#include "game/battle/symbols/ZFourSymbolWindow.h"

#include "game/battle/BattleScreens.h"
#include "game/battle/symbols/ZStrongSymbolWindow.h"
#include "game/foundation/Openers.h"
#include "game/foundation/net/ZCommonErrorProcess.h"

namespace game {
namespace {

const Registered<ZFourSymbolWindow> kRegistered;

const screens::Opens<ZFourSymbolWindow> kOpens(screens::FourSymbols);

} // namespace

ZFourSymbolWindow::ZFourSymbolWindow() {
    on("onSymbolClick", [](int tag) {
        playButtonSound();
        // The tags step by one where the symbol ids step by ten, so tag 0 opens 111 and tag 3
        // opens 141.
        present<ZStrongSymbolWindow>(tag * 10 + ZStrongSymbolWindow::kFirstSymbol);
    });
    load("FourSymbol.ccbi", {"ui/foursymbol960.plist"});
}

void ZFourSymbolWindow::init() {
    ZWindow::init();
    ZCommonErrorProcess::getInstance()->updateCard();
}

} // namespace game
