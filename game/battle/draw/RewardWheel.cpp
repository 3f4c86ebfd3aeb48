/*
 * Moves a highlight round a ring of slots by at most one slot per call of `advance`, which travels
 * first and then lets `changeSpeed` set the pace for the next call. After `start` the phases run
 * in their declared order. Slowing begins at a set distance from the target, so the stop needs no
 * jump or correction.
 */
#include "game/battle/draw/RewardWheel.h"

#include <algorithm>
#include <cstdlib>

namespace game {
namespace {

constexpr float kTopSpeed = 20;
constexpr float kCruisingSpeed = 8;
constexpr float kLastSpeed = 1.5F;
constexpr float kGrowthPerSecond = 5;
constexpr float kBraking = 8;
constexpr float kAcceleratingShare = 0.6F;

} // namespace

void RewardWheel::start(int target, float rollingTime) {
    m_phase = Phase::Accelerating;
    m_target = target;
    m_speed = 1;
    m_rollingTime = rollingTime;
    m_elapsed = 0;
}

bool RewardWheel::advance(float dt) {
    if (m_phase == Phase::Stopped) {
        return false;
    }
    m_travelled += dt * m_speed;
    const bool steps = m_travelled >= 1;
    if (steps) {
        m_travelled = 0;
        m_current = (m_current + 1) % kSlots;
    }
    changeSpeed(dt);
    return steps;
}

void RewardWheel::changeSpeed(float dt) {
    m_elapsed += dt;
    switch (m_phase) {
    case Phase::Accelerating:
        if (m_speed < kTopSpeed) {
            m_speed += m_speed * kGrowthPerSecond * dt;
        }
        if (m_elapsed > kAcceleratingShare * m_rollingTime) {
            m_phase = Phase::Cruising;
        }
        break;
    case Phase::Cruising:
        if (m_speed > kCruisingSpeed) {
            m_speed = std::max(m_speed - kBraking * dt, kCruisingSpeed);
        }
        // Half of 5 slots is 2, so target 4 waits for slot 2 with two steps left, while target 0
        // also waits for slot 2 but has three left, over the end of the ring.
        if (m_elapsed > m_rollingTime && std::abs(m_target - m_current) == kSlots / 2) {
            m_phase = Phase::Slowing;
        }
        break;
    case Phase::Slowing:
        if (m_speed > kLastSpeed) {
            m_speed = std::max(m_speed - m_speed * dt, kLastSpeed);
        }
        if (m_current == m_target) {
            m_phase = Phase::Stopped;
        }
        break;
    case Phase::Idle:
    case Phase::Stopped:
        break;
    }
}

} // namespace game
