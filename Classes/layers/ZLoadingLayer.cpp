/*
 * Switches touches on after the base constructor switched them off; `touchBegan` still decides
 * which are claimed.
 */
#include "Classes/layers/ZLoadingLayer.h"

namespace zolta {

ZLoadingLayer::ZLoadingLayer() {
    setIsFullScreen(false);
    readNodeGraphFromFile("Loading.ccbi", false);
    Layer::setTouchPriority(kTouchPriority);
    Layer::setTouchEnabled(true);
}

} // namespace zolta
