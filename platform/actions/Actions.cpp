/*
 * Builds the ready-made actions. The timed ones get their progress from `IntervalAction` and turn
 * it into a change of the node in `update`. Starting values that depend on the node are read in
 * `startWithTarget`, so they are those of the start and not of the creation. The factories at the
 * end wrap these classes or combine other actions. Progress can go past 1 under `elasticOut`.
 */
#include "platform/actions/Actions.h"

#include "platform/scene/Colorable.h"
#include "platform/scene/Node.h"

#include <algorithm>
#include <optional>

namespace engine::act {
namespace {

/// An interval action given as a function of the node and the progress.
class Animate : public IntervalAction {
public:
    using Apply = std::function<void(Node&, float progress)>;

    Animate(float seconds, Apply apply) : IntervalAction(seconds), m_apply(std::move(apply)) {}
    void update(float progress) override { m_apply(*getTarget(), progress); }

private:
    Apply m_apply;
};

// Applies its function through the single `update(1)` of the base class's step.
class Instant : public Action {
public:
    explicit Instant(std::function<void(Node&)> apply) : m_apply(std::move(apply)) {}
    void update(float) override { m_apply(*getTarget()); }

private:
    std::function<void(Node&)> m_apply;
};

class Move : public IntervalAction {
public:
    Move(float seconds, Point goal, bool relative) : IntervalAction(seconds), m_goal(goal), m_relative(relative) {}

    void startWithTarget(Node* target) override {
        IntervalAction::startWithTarget(target);
        m_from = m_last = target->getPosition();
        // Worked out anew at each start, so a repeated relative move goes on from where the node
        // then is.
        m_to = m_relative ? m_from + m_goal : m_goal;
    }
    // Shifts the whole path by what others did since the last update. On a move from 0 to 100 that
    // stands at 50, a push by 10 makes the path 10 to 110, so progress 0.6 gives 70.
    void update(float progress) override {
        const Point movedByOthers = getTarget()->getPosition() - m_last;
        m_from += movedByOthers;
        m_to += movedByOthers;
        getTarget()->setPosition(blend(m_from, m_to, progress));
        // Read back: a node that aligns itself to pixels has not been moved by others.
        m_last = getTarget()->getPosition();
    }

private:
    Point m_goal;
    bool m_relative;
    Point m_from;
    Point m_to;
    Point m_last;
};

class Scale : public IntervalAction {
public:
    Scale(float seconds, Point to) : IntervalAction(seconds), m_to(to) {}

    void startWithTarget(Node* target) override {
        IntervalAction::startWithTarget(target);
        m_from = {target->getScaleX(), target->getScaleY()};
    }
    void update(float progress) override {
        const Point scale = blend(m_from, m_to, progress);
        getTarget()->setScale(scale.x, scale.y);
    }

private:
    Point m_from;
    Point m_to;
};

class Fade : public IntervalAction {
public:
    Fade(float seconds, std::optional<std::uint8_t> from, std::uint8_t to)
        : IntervalAction(seconds), m_givenFrom(from), m_to(to) {}

    void startWithTarget(Node* target) override {
        IntervalAction::startWithTarget(target);
        m_faded = dynamic_cast<Colorable*>(target);
        m_from = m_givenFrom.value_or(m_faded ? m_faded->getOpacity() : 0);
    }
    void update(float progress) override {
        if (m_faded) {
            // Eased progress can pass 1: at 1.2 a fade from 0 to 255 gives 306, which doesn't fit
            // the byte, so it is clamped to 255.
            m_faded->setOpacity(static_cast<std::uint8_t>(std::clamp(std::lerp(m_from, m_to, progress), 0.0F, 255.0F)));
        }
    }

private:
    std::optional<std::uint8_t> m_givenFrom;
    float m_from = 0;
    float m_to;
    Colorable* m_faded = nullptr;
};

} // namespace

Ref<Action> repeat(Ref<Action> action, int times) {
    // The sequence lists the same action `times` over, not copies, so it depends on each start
    // resetting the action's state. Zero or less gives an empty list.
    return make<Sequence>(std::vector<Ref<Action>>(static_cast<std::size_t>(std::max(times, 0)), action));
}

Ref<Action> forever(Ref<Action> action) {
    return make<Forever>(std::move(action));
}

Ref<Action> delay(float seconds) {
    return make<IntervalAction>(seconds);
}

Ref<CallAction> call(std::function<void()> function) {
    return make<CallAction>(std::move(function));
}

Ref<CallAction> call(Ref<Object> held, std::function<void()> function) {
    return make<CallAction>(std::move(function), std::move(held));
}

Ref<Action> after(float seconds, std::function<void()> function) {
    return sequence(delay(seconds), call(std::move(function)));
}

Ref<Action> show() {
    return make<Instant>([](Node& node) { node.setVisible(true); });
}

Ref<Action> hide() {
    return make<Instant>([](Node& node) { node.setVisible(false); });
}

Ref<Action> removeSelf(bool cleanUp) {
    return make<Instant>([cleanUp](Node& node) { node.removeFromParent(cleanUp); });
}

Ref<Action> moveTo(float seconds, Point position) {
    return make<Move>(seconds, position, false);
}

Ref<Action> moveBy(float seconds, Point offset) {
    return make<Move>(seconds, offset, true);
}

Ref<Action> scaleTo(float seconds, float scale) {
    return scaleTo(seconds, scale, scale);
}

Ref<Action> scaleTo(float seconds, float x, float y) {
    return make<Scale>(seconds, Point{x, y});
}

Ref<Action> fadeIn(float seconds) {
    return make<Fade>(seconds, 0, 255);
}

Ref<Action> fadeOut(float seconds) {
    return make<Fade>(seconds, 255, 0);
}

Ref<Action> fadeTo(float seconds, std::uint8_t opacity) {
    // With no given start, the fade begins at the opacity that the node has when the action
    // starts.
    return make<Fade>(seconds, std::nullopt, opacity);
}

Ref<Action> animate(float seconds, std::function<void(float)> apply) {
    return make<Animate>(seconds, [apply = std::move(apply)](Node&, float progress) { apply(progress); });
}

Ref<Action> tween(float seconds, std::string_view key, float from, float to) {
    // The key is copied, since the view's text may be gone when the action runs.
    return make<Animate>(seconds, [key = std::string(key), from, to](Node& node, float progress) {
        if (auto* delegate = dynamic_cast<TweenDelegate*>(&node)) {
            delegate->updateTweenAction(std::lerp(from, to, progress), key);
        }
    });
}

Ref<Action> easeIn(Ref<Action> action, float rate) {
    // A rate of 2 turns 0.5 into 0.25, a slow start. Negative progress is raised to 0, because a
    // fractional power of it is not a number.
    return make<Eased>(std::move(action), [rate](float t) { return std::pow(std::max(t, 0.0F), rate); });
}

Ref<Action> easeOut(Ref<Action> action, float rate) {
    // With a rate of 2 the power is 0.5, so 0.25 becomes 0.5, a fast start.
    return easeIn(std::move(action), 1 / rate);
}

Ref<Action> elasticOut(Ref<Action> action, float period) {
    // The swing halves with each tenth of the duration: with a period of 0.3, progress 0.15 gives
    // about 1.35. From 1 on the result is exactly 1, so the swing ends on the goal.
    return make<Eased>(std::move(action), [period](float t) {
        return t >= 1 ? 1 : 1 - std::exp2(-10 * t) * std::cos(toRadians(360 * t / period));
    });
}

} // namespace engine::act
