/// Says which step was running, and where in the code, when the game crashes.
#pragma once

#include <string_view>

namespace test::playing {

/// From the first call on, a fatal signal prints the latest `headline` and the stack, then takes its usual course.
void setCrashHeadline(std::string_view headline);

} // namespace test::playing
