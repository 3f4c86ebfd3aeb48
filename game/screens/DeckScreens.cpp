/*
 * Opens the deck windows: a given player's deck is shown read-only, while null opens the ordinary
 * deck window. The two editors replace the root layer instead.
 */
#include "game/battle/deck/ZConfigMagicWindow.h"
#include "game/battle/deck/ZConfigMainWindow.h"
#include "game/foundation/Screens.h"

namespace game::screens {

void openDeck(ZPlayer* player) {
    if (player) {
        ZConfigMainWindow::showReadOnly(player);
    } else {
        present<ZConfigMainWindow>();
    }
}

void replaceWithCardEditor() {
    ZConfigCardWindow::create()->replaceRootLayer(true);
}

void replaceWithMagicEditor() {
    ZConfigMagicWindow::create()->replaceRootLayer(true);
}

} // namespace game::screens
