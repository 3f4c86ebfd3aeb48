/// A layer that hands touches to the items among its children.
#pragma once

#include "platform/scene/Layer.h"

#include <functional>

namespace engine {

/// An area to tap; its children are its look.
class MenuItem : public Node {
public:
    using Handler = std::function<void(MenuItem* sender)>;

    explicit MenuItem(Handler handler = {});

    void setHandler(Handler handler) { m_handler = std::move(handler); }
    bool isEnabled() const { return m_enabled; }
    void setEnabled(bool enabled) { m_enabled = enabled; }

    /// Calls the handler if the item is enabled.
    void activate();

private:
    Handler m_handler;
    bool m_enabled = true;
};

/// A touch that begins on an item activates the item on which it ends.
class Menu : public Layer {
public:
    static constexpr int kTouchPriority = -128;

    Menu();

    bool touchBegan(const Touch& touch) override { return itemAt(touch.location) != nullptr; }
    void touchEnded(const Touch& touch) override;

private:
    MenuItem* itemAt(Point world) const;
};

} // namespace engine
