/*
 * Derives the server's time from the device's clock by an offset, which setServerTime takes and
 * later readings subtract. Until then it is 0 and both clocks agree.
 */
#include "game/foundation/model/ZGameTime.h"

#include "platform/core/Clock.h"
#include "platform/core/Numbers.h"

#include <chrono>

namespace game {
namespace {

constexpr std::chrono::hours kServerZone{7};

/// The device's time minus the server's.
std::int64_t deltaTime = 0;

} // namespace

int ZGameTime::getLocalTime() {
    return engine::toInt(engine::Clock::nowSeconds());
}

void ZGameTime::setServerTime(int time) {
    deltaTime = engine::Clock::nowSeconds() - time;
}

int ZGameTime::getServerTime() {
    return engine::toInt(engine::Clock::nowSeconds() - deltaTime);
}

int ZGameTime::getTimeInterval(int time) {
    // Widened first, so that the subtraction cannot overflow an int.
    return engine::toInt(std::int64_t{time} - getServerTime());
}

bool ZGameTime::hasReachTime(int time) {
    return getServerTime() >= time;
}

int ZGameTime::getTodayChinaTime(int hour, int minute, int second) {
    using namespace std::chrono;
    // Shifts into the zone, cuts to the day and shifts back: 64800 (18:00 UTC) becomes 90000, then
    // 86400, then 61200.
    const seconds midnight = floor<days>(seconds(getServerTime()) + kServerZone) - kServerZone;
    return engine::toInt((midnight + hours(hour) + minutes(minute) + seconds(second)).count());
}

} // namespace game
