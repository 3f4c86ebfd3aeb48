/*
 * Registers the layer with the touch dispatcher while it is both enabled for touch and running,
 * whichever comes last.
 */
#include "platform/scene/Layer.h"

#include "platform/scene/Director.h"

namespace engine {

Layer::Layer() {
    setAnchor({0.5F, 0.5F});
    setPlacedByCorner(true);
    Node::setContentSize(director().getWindowSize());
}

void Layer::setTouchEnabled(bool enabled) {
    if (std::exchange(m_touchEnabled, enabled) == enabled) {
        return;
    }
    if (!enabled) {
        touches().removeDelegate(this);
    } else if (isRunning()) {
        // A layer not yet running is left to `onEnter`, which reads the flag.
        touches().addDelegate(this, m_touchPriority);
    }
}

void Layer::setTouchPriority(int priority) {
    // The new priority is stored in any case; a layer that is off or not running registers with it
    // later.
    if (std::exchange(m_touchPriority, priority) != priority && m_touchEnabled && isRunning()) {
        touches().addDelegate(this, priority);
    }
}

void Layer::onEnter() {
    // Before the children, so that within one priority they are asked before their parent.
    if (m_touchEnabled) {
        touches().addDelegate(this, m_touchPriority);
    }
    // Marks the layer running, so a child's hook that turns its touch off and on again registers
    // it at once.
    Node::onEnter();
}

void Layer::onExit() {
    if (m_touchEnabled) {
        touches().removeDelegate(this);
    }
    Node::onExit();
}

} // namespace engine
