/*
 * Launches the game on the first surface, then turns the surface owner's calls into frames,
 * touches, keys and changes between foreground and background. `isLaunched` gates drawing and
 * input, and `isInBackground` pairs each effective `resume` with an earlier `pause`. `setGame` has
 * to come before the first `surfaceCreated` to have an effect.
 */
#include "jni/runframe/Renderer.h"

#include "Classes/resources/ZShaderCache.h"
#include "jni/runframe/GameEntry.h"
#include "platform/core/ContentError.h"
#include "platform/core/Notifications.h"
#include "platform/input/TouchDispatcher.h"
#include "platform/render/Renderer.h"
#include "platform/scene/Director.h"

#include <utility>

namespace zolta::renderer {
namespace {

using engine::director;

ZApplication::DelegateFactory gameFactory = requestGameDelegate;
// Holds what `launch` returned, and stays false if it didn't return.
bool isLaunched = false;
bool isInBackground = false;

} // namespace

void setGame(ZApplication::DelegateFactory factory) {
    gameFactory = std::move(factory);
}

void surfaceCreated(int width, int height) {
    engine::gl::contextCreated();
    if (!director().getViewport()) {
        engine::viewport().setFrameSize({static_cast<float>(width), static_cast<float>(height)});
        director().setFrameTarget(&engine::renderer());
        engine::shielded([] { isLaunched = ZApplication::launch(gameFactory); });
        return;
    }
    // Programs come first and the event last, so its listeners run after the GL objects are
    // rebuilt.
    ZShaderCache::getInstance().reloadAllPrograms();
    engine::GlObject::rebuildAll();
    engine::notifications().post("event_come_to_foreground");
}

bool drawFrame() {
    if (!isLaunched) {
        // Without a launched game, true only while the director has no viewport, so waiting for
        // the first surface doesn't count as the end.
        return !director().getViewport();
    }
    // What the frame's scheduled calls, actions and touches do is shielded one call at a time; this catches the rest,
    // such as a window that a change of scene enters.
    engine::shielded([] { director().runFrame(); });
    return !director().hasEnded();
}

double getFrameInterval() {
    return director().getFrameInterval();
}

void touch(TouchPhase phase, int finger, float x, float y) {
    if (!isLaunched) {
        return;
    }
    const engine::Point place = engine::viewport().toDesign({x, y});
    switch (phase) {
    case TouchPhase::Began:
        engine::touches().began(finger, place);
        break;
    case TouchPhase::Moved:
        engine::touches().moved(finger, place);
        break;
    case TouchPhase::Ended:
        engine::touches().ended(finger, place);
        break;
    case TouchPhase::Cancelled:
        engine::touches().cancelled(finger, place);
        break;
    }
}

void keyPressed(Key key) {
    if (isLaunched && (key == Key::Back || key == Key::Menu)) {
        engine::keys().press(key == Key::Back ? engine::Key::Back : engine::Key::Menu);
    }
}

void pause() {
    // The flag is set only after a launch: an earlier pause leaves it false, so the next `resume`
    // does nothing. A second pause in a row is ignored.
    if (isLaunched && !std::exchange(isInBackground, true)) {
        engine::shielded([] { ZApplication::getInstance()->enterBackground(); });
    }
}

void resume() {
    if (std::exchange(isInBackground, false)) {
        engine::shielded([] { ZApplication::getInstance()->enterForeground(); });
    }
}

} // namespace zolta::renderer
