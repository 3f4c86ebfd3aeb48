/*
 * Finds the topmost enabled and reachable item under a touch and runs its handler. The item is
 * looked up afresh when the touch ends.
 */
#include "platform/controls/Menu.h"

#include "platform/controls/Reach.h"

namespace engine {

MenuItem::MenuItem(Handler handler) : m_handler(std::move(handler)) {
    setAnchor({0.5F, 0.5F});
}

void MenuItem::activate() {
    // Calls a copy, since the handler may replace m_handler while it runs.
    if (const Handler handler = m_handler; handler && m_enabled) {
        // A handler may remove or destroy the item.
        const Ref<MenuItem> self = this;
        handler(this);
    }
}

Menu::Menu() {
    Layer::setTouchPriority(kTouchPriority);
    Layer::setTouchEnabled(true);
}

void Menu::touchEnded(const Touch& touch) {
    if (MenuItem* item = itemAt(touch.location)) {
        item->activate();
    }
}

MenuItem* Menu::itemAt(Point world) const {
    // Backwards, so that the later of two overlapping children wins.
    for (int i = getChildCount() - 1; i >= 0; --i) {
        auto* item = childAt<MenuItem>(i);
        if (item && item->isEnabled() && item->containsWorldPoint(world) && isReachable(*item, world)) {
            return item;
        }
    }
    return nullptr;
}

} // namespace engine
