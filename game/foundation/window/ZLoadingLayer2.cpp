/*
 * The spinner is bound before the layout loads and then turns without end. With -512 the layer is
 * asked for touches before the boxes and their buttons.
 */
#include "game/foundation/window/ZLoadingLayer2.h"

#include "game/foundation/window/TouchPriority.h"
#include "platform/actions/Actions.h"

namespace game {
namespace {

const Registered<ZLoadingLayer2> kRegistered;

} // namespace

ZLoadingLayer2::ZLoadingLayer2() {
    bindWith("m_pSpinner", [](Node* spinner) {
        spinner->runAction(act::forever(act::animate(1, [spinner](float turn) { spinner->setRotation(360 * turn); })));
    });
    load("Loading.ccbi");
    setIsFullScreen(false);
    setTouchPriority(priority::kBusyIndicator);
}

} // namespace game
