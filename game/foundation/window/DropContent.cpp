/*
 * Both sets of nodes go before the texture purge, because living nodes would still count as users
 * of their pictures.
 */
#include "game/foundation/window/DropContent.h"

#include "game/foundation/model/ZUserBag.h"
#include "game/foundation/window/ZWindow.h"

namespace game {

void dropContent(ZWindow& window) {
    if (Node* root = window.getLayoutRoot()) {
        root->removeAllChildren();
    }
    window.removeAllChildren();
    ZUserBag::removeAllTexture();
}

} // namespace game
