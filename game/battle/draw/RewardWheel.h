/// The motion of a roulette's highlight: it speeds up, cruises, slows down and stops on a slot that is given.
#pragma once

namespace game {

class RewardWheel {
public:
    static constexpr int kSlots = 5;

    enum class Phase { Idle, Accelerating, Cruising, Slowing, Stopped };

    /// It slows down no sooner than after `rollingTime` seconds.
    void start(int target, float rollingTime);
    /// True when the highlight has moved on, which it does by one slot at most.
    bool advance(float dt);

    Phase getPhase() const { return m_phase; }
    int getCurrent() const { return m_current; }

private:
    void changeSpeed(float dt);

    Phase m_phase = Phase::Idle;
    int m_target = 0;
    int m_current = 0;
    /// In slots, and slots a second.
    float m_travelled = 0;
    float m_speed = 1;
    float m_rollingTime = 0;
    float m_elapsed = 0;
};

} // namespace game
