/*
 * Loads panel layouts with the window's picture sheet and stores the window that panels call back.
 */
#include "game/shop/events/ZActiveRootLayer.h"

#include "game/shop/events/ZActiveMain.h"

namespace game {

void ZActiveRootLayer::loadPanel(std::string_view layout) {
    load(layout, {ZActiveMain::kSheet});
}

void ZActiveRootLayer::setActiveMainWindow(ZActiveMain* window) {
    m_window = window;
}

} // namespace game
