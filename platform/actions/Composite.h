/// Actions made of other actions.
#pragma once

#include "platform/actions/Action.h"

#include <functional>
#include <vector>

namespace engine {

/// Steps each part until that is done, and gives what is left of the frame to the next. Parts that fall into one frame
/// all run, even when one of them stops the sequence or removes the node.
class Sequence : public Action {
public:
    /// Null parts are left out.
    explicit Sequence(std::vector<Ref<Action>> parts);

    void startWithTarget(Node* target) override;
    void step(float dt) override;
    void update(float progress) override;
    bool isDone() const override { return m_current == m_parts.size(); }
    float getOvershoot() const override { return m_overshoot; }

private:
    std::vector<Ref<Action>> m_parts;
    std::size_t m_current = 0;
    bool m_currentStarted = false;
    bool m_firstTick = true;
    float m_overshoot = 0;
    float m_easedTime = 0;
    /// Tells a step that one of its parts has started the sequence anew.
    unsigned m_starts = 0;
};

/// Runs its parts side by side, until the last one is done.
class Parallel : public Action {
public:
    explicit Parallel(std::vector<Ref<Action>> parts);

    void startWithTarget(Node* target) override;
    void step(float dt) override;
    void update(float progress) override;
    bool isDone() const override;
    float getOvershoot() const override { return m_overshoot; }

private:
    struct Part {
        Ref<Action> action;
        bool done = false;
    };

    std::vector<Part> m_parts;
    float m_overshoot = 0;
};

/// Starts its inner action again in the frame in which that is done.
class Forever : public Action {
public:
    explicit Forever(Ref<Action> inner) : m_inner(std::move(inner)) {}

    void startWithTarget(Node* target) override;
    void step(float dt) override;
    bool isDone() const override { return false; }

private:
    Ref<Action> m_inner;
};

/// Bends the progress of its inner action.
class Eased : public IntervalAction {
public:
    Eased(Ref<Action> inner, std::function<float(float)> curve);

    void startWithTarget(Node* target) override;
    void update(float progress) override { m_inner->update(m_curve(progress)); }
    void stop() override { m_inner->stop(); }

private:
    Ref<Action> m_inner;
    std::function<float(float)> m_curve;
};

} // namespace engine
