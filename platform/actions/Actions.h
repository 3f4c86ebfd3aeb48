/// The ready-made actions: `node->runAction(act::sequence(act::fadeOut(0.3F), act::removeSelf()))`.
#pragma once

#include "platform/actions/CallAction.h"
#include "platform/actions/Composite.h"
#include "platform/core/Geometry.h"

#include <cstdint>
#include <string_view>

namespace engine {

/// A node that runs `act::tween` under a key is told the value.
class TweenDelegate {
public:
    virtual void updateTweenAction(float value, std::string_view key) = 0;

protected:
    ~TweenDelegate() = default;
};

namespace act {

/// Null parts are left out, so a step can be conditional.
template <class... Parts>
Ref<Action> sequence(Ref<Action> first, Parts&&... rest) {
    return make<Sequence>(std::vector<Ref<Action>>{std::move(first), Ref<Action>(std::forward<Parts>(rest))...});
}
template <class... Parts>
Ref<Action> parallel(Ref<Action> first, Parts&&... rest) {
    return make<Parallel>(std::vector<Ref<Action>>{std::move(first), Ref<Action>(std::forward<Parts>(rest))...});
}
Ref<Action> repeat(Ref<Action> action, int times);
Ref<Action> forever(Ref<Action> action);

Ref<Action> delay(float seconds);
Ref<CallAction> call(std::function<void()> function);
/// Also keeps `held` alive, for a call on an object that is not the running node or one of its ancestors.
Ref<CallAction> call(Ref<Object> held, std::function<void()> function);
/// A delay and then a call.
Ref<Action> after(float seconds, std::function<void()> function);

Ref<Action> show();
Ref<Action> hide();
Ref<Action> removeSelf(bool cleanUp = true);

/// Moves add up: two at once, or a move and `setPosition`, do not undo each other.
Ref<Action> moveTo(float seconds, Point position);
Ref<Action> moveBy(float seconds, Point offset);
Ref<Action> scaleTo(float seconds, float scale);
Ref<Action> scaleTo(float seconds, float x, float y);

/// Fades do nothing to a node that is not `Colorable`. In starts from 0 and out from 255.
Ref<Action> fadeIn(float seconds);
Ref<Action> fadeOut(float seconds);
Ref<Action> fadeTo(float seconds, std::uint8_t opacity);

/// Passes the progress, from 0 to 1, to a function.
Ref<Action> animate(float seconds, std::function<void(float progress)> apply);
/// For a node that is a `TweenDelegate`.
Ref<Action> tween(float seconds, std::string_view key, float from, float to);

/// Progress to the power of `rate`, and of its reciprocal.
Ref<Action> easeIn(Ref<Action> action, float rate);
Ref<Action> easeOut(Ref<Action> action, float rate);
/// Overshoots and swings in; `period` is the length of one swing as a share of the duration.
Ref<Action> elasticOut(Ref<Action> action, float period = 0.3F);

} // namespace act
} // namespace engine
