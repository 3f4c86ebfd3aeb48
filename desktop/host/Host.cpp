/*
 * Runs the game in a desktop window by turning window events into touches, keys, typing and
 * pauses, and by drawing a frame whenever one is due. `run` alternates between waiting and
 * drawing, and `handle` passes each event to the part concerned. Typing goes to a focused text
 * field first, then to the game's own keyboard, and only an Escape that neither wants becomes the
 * back key.
 */
#include "desktop/host/Host.h"

#include "jni/runframe/Renderer.h"
#include "platform/controls/TextInput.h"

#include <algorithm>
#include <utility>

namespace desktop {
namespace {

namespace renderer = zolta::renderer;
using Kind = WindowEvent::Kind;
using Steady = std::chrono::steady_clock;

} // namespace

void Host::run() {
    Steady::time_point nextFrame = Steady::now();
    while (!m_isClosed) {
        // Rounded up, since a wait cut to whole milliseconds would end early and spin until the
        // frame was due. With 2.3 ms left it waits 3; a frame already late gives zero.
        const auto untilFrame = std::chrono::ceil<std::chrono::milliseconds>(nextFrame - Steady::now());
        // No frames are drawn while minimised, so the wait may be long: an event ends it at once.
        const auto sleep = m_isMinimised ? std::chrono::minutes(1) : std::max(untilFrame, {});
        if (const auto event = m_window.waitForEvent(sleep)) {
            handle(*event);
        } else if (!m_isMinimised && Steady::now() >= nextFrame) {
            // Reached only when the wait brought no event, so waiting input is handled before the
            // frame that should show its effect.
            m_isClosed = !m_device.runFrame();
            m_window.present();
            const std::chrono::duration<double> interval(renderer::getFrameInterval());
            // Frames that were missed are not made up for.
            nextFrame = std::max(nextFrame + std::chrono::duration_cast<Steady::duration>(interval), Steady::now());
        }
    }
    // As on a phone, the game hears that it leaves the screen before its process ends.
    renderer::pause();
}

void Host::handle(const WindowEvent& event) {
    switch (event.kind) {
    case Kind::Close:
        m_isClosed = true;
        break;
    case Kind::Minimise:
        m_isMinimised = true;
        renderer::pause();
        break;
    case Kind::Restore:
        m_isMinimised = false;
        renderer::resume();
        break;
    case Kind::Press:
    case Kind::Drag:
    case Kind::Release:
        handleFinger(event);
        break;
    case Kind::Menu:
        renderer::keyPressed(renderer::Key::Menu);
        break;
    default:
        // `handleTyping` must be asked first: an Escape that closes a keyboard or leaves a field
        // must not also take the game back.
        if (!handleTyping(event) && event.kind == Kind::Escape) {
            renderer::keyPressed(renderer::Key::Back);
        }
    }
}

void Host::handleFinger(const WindowEvent& event) {
    auto phase = event.kind == Kind::Drag ? renderer::TouchPhase::Moved : renderer::TouchPhase::Ended;
    if (event.kind == Kind::Press) {
        // The press decides for the whole gesture. One that starts on a text field never reaches
        // the game, even if dragged off it, and one that starts elsewhere stays with the game. A
        // press beside the fields also takes the focus away.
        const auto field = m_device.getTextFields().findAt(event.pixel);
        m_device.getTextFields().setFocus(field);
        m_isTouchingGame = !field;
        phase = renderer::TouchPhase::Began;
    }
    if (m_isTouchingGame) {
        renderer::touch(phase, 0, event.pixel.x, event.pixel.y);
    }
}

bool Host::handleTyping(const WindowEvent& event) {
    const std::string text = event.kind == Kind::Return ? "\n" : event.text;
    TextFields& fields = m_device.getTextFields();
    if (const auto focus = fields.getFocus()) {
        // Return ends the editing of a single-line field, but goes into a longer one as a line
        // break.
        if (event.kind == Kind::Escape || (event.kind == Kind::Return && fields.getAll().at(*focus).isSingleLine)) {
            fields.setFocus(std::nullopt);
        } else if (event.kind == Kind::Backspace) {
            fields.deleteBackward();
        } else {
            fields.insert(text);
        }
        // Reported as handled whatever the key did, so nothing typed into a field reaches the game
        // as well.
        return true;
    }
    engine::TextInput& input = engine::textInput();
    if (!input.isKeyboardOpen()) {
        return false;
    }
    if (event.kind == Kind::Escape) {
        input.closeKeyboard();
    } else if (event.kind == Kind::Backspace) {
        input.deleteBackward();
    } else {
        input.insertText(text);
    }
    return true;
}

} // namespace desktop
