/*
 * Keeps the state that controls share: whether they are enabled or highlighted, and one handler
 * for each event. A change of either flag calls needsLayout(), through which a derived control
 * takes on its new look.
 */
#include "platform/controls/Control.h"

#include "platform/controls/Reach.h"
#include "platform/core/ContentError.h"

namespace engine {

Control::Control() {
    setPlacedByCorner(false);
    Layer::setContentSize({});
    Layer::setTouchEnabled(true);
}

void Control::setHandler(ControlEvent event, Handler handler) {
    m_handlers[static_cast<std::size_t>(event)] = std::move(handler);
}

void Control::sendEvent(ControlEvent event) {
    // Works on a copy, so the handler may replace itself through setHandler() while it runs.
    if (const Handler handler = m_handlers[static_cast<std::size_t>(event)]) {
        // A handler may remove or destroy the control.
        const Ref<Control> self = this;
        shielded([&] { handler(this); });
    }
}

void Control::setEnabled(bool enabled) {
    if (std::exchange(m_enabled, enabled) != enabled) {
        // Cleared directly, since setHighlighted() could cause a second layout.
        m_highlighted = false;
        needsLayout();
    }
}

void Control::setHighlighted(bool highlighted) {
    if (std::exchange(m_highlighted, highlighted) != highlighted) {
        needsLayout();
    }
}

ControlState Control::getState() const {
    // Disabled wins, even if the highlight is set in the meantime.
    if (!m_enabled) {
        return ControlState::Disabled;
    }
    return m_highlighted ? ControlState::Highlighted : ControlState::Normal;
}

void Control::setOpacity(std::uint8_t opacity) {
    Colorable::setOpacity(opacity);
    for (const Ref<Node>& child : getChildren()) {
        if (auto* colorable = dynamic_cast<Colorable*>(child.get())) {
            colorable->setOpacity(opacity);
        }
    }
}

bool Control::acceptsTouch(const Touch& touch) const {
    return m_enabled && isTouchInside(touch) && isReachable(*this, touch.location);
}

} // namespace engine
