/// The base of what the player operates: a state, and a handler for each event.
#pragma once

#include "platform/scene/Colorable.h"
#include "platform/scene/Layer.h"

#include <array>
#include <functional>

namespace engine {

enum class ControlState { Normal, Highlighted, Disabled };

inline constexpr std::array kControlStates{ControlState::Normal, ControlState::Highlighted, ControlState::Disabled};

enum class ControlEvent { TouchDown, TouchUpInside, TouchUpOutside, TouchCancel, ValueChanged };

/// Unlike other layers it starts with no size, is placed by its anchor and takes touches. Its opacity reaches its
/// children.
class Control : public Layer, public Colorable {
public:
    using Handler = std::function<void(Control* sender)>;

    /// Replaces the event's handler. A handler may remove or destroy the control.
    void setHandler(ControlEvent event, Handler handler);
    void sendEvent(ControlEvent event);

    /// The name under which a layout bound the handler.
    const std::string& getCallbackName() const { return m_callbackName; }
    void setCallbackName(std::string_view name) { m_callbackName = name; }

    bool isEnabled() const { return m_enabled; }
    void setEnabled(bool enabled);
    bool isHighlighted() const { return m_highlighted; }
    void setHighlighted(bool highlighted);
    ControlState getState() const;

    /// Only a matter of place: state and visibility play no part.
    bool isTouchInside(const Touch& touch) const { return containsWorldPoint(touch.location); }

    /// Brings the control's parts in line with its state and settings.
    virtual void needsLayout() {}

    void setOpacity(std::uint8_t opacity) override;

protected:
    Control();

    /// Whether the control is enabled, and the touch lies on a part of it that can be seen.
    bool acceptsTouch(const Touch& touch) const;

private:
    std::array<Handler, static_cast<std::size_t>(ControlEvent::ValueChanged) + 1> m_handlers;
    std::string m_callbackName;
    bool m_enabled = true;
    bool m_highlighted = false;
};

} // namespace engine
