/// The touch priorities that several screens share. A lower number is asked first; a window itself has 500.
#pragma once

namespace game::priority {

inline constexpr int kBusyIndicator = -512;
inline constexpr int kBoxButton = -500;
inline constexpr int kBox = -200;
/// Lifts a button above the list that it lies over.
inline constexpr int kAboveList = -100;

} // namespace game::priority
