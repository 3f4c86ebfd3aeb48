/*
 * Implements the window with SDL 2: it opens a display with an OpenGL ES 2 context, translates
 * SDL's events into the host's and swaps the buffers. Events without a counterpart are dropped
 * inside `waitForEvent`, so the host never sees them. Letters arrive as SDL text input, and only
 * the special keys are taken from key presses.
 */
#include "desktop/Mistake.h"
#include "desktop/host/Window.h"

#include <SDL.h>

#include <cstdlib>

namespace desktop {
namespace {

using Kind = WindowEvent::Kind;

// The window is created without SDL's high-DPI flag, so mouse coordinates serve as pixels
// unscaled.
engine::Point toPixel(int x, int y) {
    return {static_cast<float>(x), static_cast<float>(y)};
}

std::optional<WindowEvent> translateKey(const SDL_KeyboardEvent& key) {
    // Tested before repeats are filtered out, so that holding the key goes on deleting.
    if (key.keysym.sym == SDLK_BACKSPACE) {
        return WindowEvent{Kind::Backspace};
    }
    // A repeat is turned into an unknown key, so that holding Escape goes back once and not
    // through several screens.
    switch (key.repeat != 0 ? SDLK_UNKNOWN : key.keysym.sym) {
    case SDLK_ESCAPE:
        return WindowEvent{Kind::Escape};
    case SDLK_APPLICATION:
        return WindowEvent{Kind::Menu};
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
        return WindowEvent{Kind::Return};
    default:
        return std::nullopt;
    }
}

std::optional<WindowEvent> translate(const SDL_Event& event) {
    switch (event.type) {
    case SDL_QUIT:
        return WindowEvent{Kind::Close};
    case SDL_WINDOWEVENT:
        if (event.window.event == SDL_WINDOWEVENT_MINIMIZED || event.window.event == SDL_WINDOWEVENT_RESTORED) {
            return WindowEvent{event.window.event == SDL_WINDOWEVENT_MINIMIZED ? Kind::Minimise : Kind::Restore};
        }
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        if (event.button.button == SDL_BUTTON_LEFT) {
            return WindowEvent{event.type == SDL_MOUSEBUTTONDOWN ? Kind::Press : Kind::Release,
                               toPixel(event.button.x, event.button.y)};
        }
        break;
    case SDL_MOUSEMOTION:
        // Without a held left button the mouse is no finger, and its movement is ignored.
        if ((event.motion.state & SDL_BUTTON_LMASK) != 0) {
            return WindowEvent{Kind::Drag, toPixel(event.motion.x, event.motion.y)};
        }
        break;
    case SDL_TEXTINPUT:
        return WindowEvent{Kind::Text, {}, event.text.text};
    case SDL_KEYDOWN:
        return translateKey(event.key);
    default:
        break;
    }
    return std::nullopt;
}

/// SDL falls back on these when it finds no display. Nobody would see that window, unless it was asked for.
bool isInvisibleFallback(std::string_view driver) {
    // Setting `SDL_VIDEODRIVER` counts as asking for such a driver, so it is then accepted.
    return (driver == "offscreen" || driver == "dummy") && !SDL_getenv("SDL_VIDEODRIVER");
}

class SdlWindow final : public Window {
public:
    SdlWindow(const std::string& title, int width, int height) {
        // The order matters: the driver's name is null until the video system has started, and a
        // `string_view` cannot be made from null.
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0 || isInvisibleFallback(SDL_GetCurrentVideoDriver())) {
            throw Mistake("there is no display to open a window on (tovra-play runs without one)");
        }
        // SDL reads these attributes when it creates the window and the context, so they have to
        // be set before both.
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
        for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
            SDL_GL_SetAttribute(channel, 8);
        }
        m_window.reset(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                        SDL_WINDOW_OPENGL));
        // Without a window no context is attempted, so the one check below covers both failures,
        // and SDL's error still tells the cause.
        m_context.reset(m_window ? SDL_GL_CreateContext(m_window.get()) : nullptr);
        if (!m_context) {
            throw Mistake(std::string("cannot open a window with OpenGL ES 2: ") + SDL_GetError());
        }
        // Asks that swaps wait for the display's vertical refresh.
        SDL_GL_SetSwapInterval(1);
        // Needed for SDL to send the text events that `translate` turns into typing.
        SDL_StartTextInput();
    }

    std::optional<WindowEvent> waitForEvent(std::chrono::milliseconds timeout) override {
        SDL_Event event;
        // Only the first wait sleeps; after an ignored event the rest of the queue is drained
        // without waiting. With a timeout of 16 ms, a stray mouse movement after 5 ms ends the
        // call then with nothing, so callers must check the clock themselves.
        for (int wait = static_cast<int>(timeout.count()); SDL_WaitEventTimeout(&event, wait) != 0; wait = 0) {
            if (auto translated = translate(event)) {
                return translated;
            }
        }
        return std::nullopt;
    }

    void present() override { SDL_GL_SwapWindow(m_window.get()); }

private:
    // Declared before the context, so that it is destroyed after it: the context needs its window
    // until the end.
    std::unique_ptr<SDL_Window, decltype(&SDL_DestroyWindow)> m_window{nullptr, SDL_DestroyWindow};
    std::unique_ptr<void, decltype(&SDL_GL_DeleteContext)> m_context{nullptr, SDL_GL_DeleteContext};
};

} // namespace

std::unique_ptr<Window> Window::open(const std::string& title, int width, int height) {
    return std::make_unique<SdlWindow>(title, width, height);
}

std::string Window::getDataFolder() {
    // SDL creates the folder if need be and allocates the string, which has to go back through
    // `SDL_free`. The caller gets a copy.
    const std::unique_ptr<char, decltype(&SDL_free)> folder(SDL_GetPrefPath("", "tovra"), SDL_free);
    if (!folder) {
        throw Mistake("cannot make a data folder; name one with --data-dir");
    }
    return folder.get();
}

} // namespace desktop
