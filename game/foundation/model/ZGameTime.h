/// The server's clock, in seconds since the epoch.
#pragma once

namespace game {

class ZGameTime {
public:
    /// The device's clock.
    static int getLocalTime();

    static void setServerTime(int time);
    static int getServerTime();
    /// The seconds until `time`; negative once it has passed.
    static int getTimeInterval(int time);
    static bool hasReachTime(int time);

    /// That time of today in the server's zone, which is UTC+7.
    static int getTodayChinaTime(int hour, int minute, int second);
};

} // namespace game
