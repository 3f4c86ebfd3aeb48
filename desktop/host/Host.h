/// The desktop host's loop: frames at the game's pace, the mouse as the finger, the keyboard as the phone's.
#pragma once

#include "desktop/Device.h"
#include "desktop/host/Window.h"

namespace desktop {

class Host {
public:
    Host(Device& device, Window& window) : m_device(device), m_window(window) {}

    /// Until the window is closed or the game ends.
    void run();

private:
    void handle(const WindowEvent& event);
    void handleFinger(const WindowEvent& event);
    /// False when no text field has the keyboard.
    bool handleTyping(const WindowEvent& event);

    Device& m_device;
    Window& m_window;
    bool m_isClosed = false;
    bool m_isMinimised = false;
    bool m_isTouchingGame = false;
};

} // namespace desktop
