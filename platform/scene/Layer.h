/// A node the size of the window that can take touches while it is running.
#pragma once

#include "platform/input/TouchDispatcher.h"
#include "platform/scene/Node.h"

namespace engine {

/// It is placed by its corner, with the anchor in the middle. The dispatcher asks it about every touch, wherever that
/// falls and whether or not the layer is visible: `touchBegan` decides.
class Layer : public Node, public TouchDelegate {
public:
    Layer();

    bool isTouchEnabled() const { return m_touchEnabled; }
    virtual void setTouchEnabled(bool enabled);

    /// A lower number is asked first. A change takes effect at once.
    int getTouchPriority() const { return m_touchPriority; }
    virtual void setTouchPriority(int priority);

    void onEnter() override;
    void onExit() override;

    bool touchBegan(const Touch&) override { return false; }

private:
    bool m_touchEnabled = false;
    int m_touchPriority = 0;
};

} // namespace engine
