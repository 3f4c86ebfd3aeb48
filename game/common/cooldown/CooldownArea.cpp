/*
 * Switches a button between its plain look and a running countdown, depending on whether the end
 * time has been reached.
 */
#include "game/common/cooldown/CooldownArea.h"

#include "game/foundation/model/ZGameTime.h"
#include "game/foundation/model/ZServerTimer.h"
#include "platform/controls/Button.h"
#include "platform/text/Label.h"

namespace game {
namespace {

constexpr Point kTitleAlone{0.5F, 0.5F};
constexpr Point kTitleAboveTimer{0.5F, 0.7F};

} // namespace

bool showCooldown(Label* timer, Label* hint, Button* button, int end, std::function<void()> atZero) {
    // Ends the countdown of an earlier call, so that repeated calls never leave two running on one
    // label or an outdated `atZero` waiting.
    timer->stopAllActions();
    const bool isOver = ZGameTime::hasReachTime(end);
    timer->setVisible(!isOver);
    if (hint != nullptr) {
        hint->setVisible(!isOver);
    }
    button->setLabelAnchor(isOver ? kTitleAlone : kTitleAboveTimer);
    if (!isOver) {
        timer->runAction(ZServerTimer::create(end, "%s", ZTimerType::Clock, std::move(atZero)));
    }
    return isOver;
}

} // namespace game
