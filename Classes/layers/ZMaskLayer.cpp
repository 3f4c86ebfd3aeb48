/*
 * Runs one fade at a time, with the pending hooks as its state: a fade lasts until `m_atEnd` is
 * taken, so `atEnd` must not be empty.
 */
#include "Classes/layers/ZMaskLayer.h"

#include "platform/actions/Actions.h"

#include <utility>

namespace zolta {
namespace {

void callOnce(std::function<void()>& hook) {
    // Emptied before the call, so a hook can start a new fade without its hooks being wiped
    // afterwards.
    if (const auto call = std::exchange(hook, nullptr)) {
        call();
    }
}

} // namespace

void ZMaskLayer::runFade(float inSeconds, float outSeconds, std::function<void()> atDarkest,
                         std::function<void()> atEnd) {
    namespace act = engine::act;
    finishFade();
    m_atDarkest = std::move(atDarkest);
    m_atEnd = std::move(atEnd);
    setOpacity(0);
    setVisible(true);
    runAction(act::sequence(act::fadeIn(inSeconds), act::call([this] { callOnce(m_atDarkest); }),
                            act::fadeOut(outSeconds), act::call([this] { callOnce(m_atEnd); })));
}

void ZMaskLayer::finishFade() {
    // With both hooks due, one pass calls the darkest hook and the next the end hook.
    while (isFading()) {
        stopAllActions();
        callOnce(m_atDarkest ? m_atDarkest : m_atEnd);
    }
}

} // namespace zolta
