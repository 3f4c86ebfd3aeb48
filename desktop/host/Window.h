/// The host's window, with a current OpenGL ES 2 context and its input. One source file a platform stands behind it.
#pragma once

#include "platform/core/Geometry.h"

#include <chrono>
#include <memory>
#include <optional>
#include <string>

namespace desktop {

struct WindowEvent {
    enum class Kind { Close, Minimise, Restore, Press, Drag, Release, Escape, Menu, Text, Backspace, Return };

    Kind kind;
    engine::Point pixel{}; ///< From the top left corner.
    std::string text{};
};

class Window {
public:
    /// Throws Mistake when there is no display or no OpenGL ES 2.
    static std::unique_ptr<Window> open(const std::string& title, int width, int height);
    /// The user's folder for this game's data.
    static std::string getDataFolder();

    virtual ~Window() = default;

    /// Sleeps until there is an event, or for `timeout`.
    virtual std::optional<WindowEvent> waitForEvent(std::chrono::milliseconds timeout) = 0;
    /// Shows what has been drawn.
    virtual void present() = 0;
};

} // namespace desktop
