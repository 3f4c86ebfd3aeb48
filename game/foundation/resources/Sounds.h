/// The ids under which the game manager registers the music and the effects.
#pragma once

namespace game::sounds {

inline constexpr int kCityMusic = 1;
inline constexpr int kButton = 2;
/// An ordinary battle plays one of these two.
inline constexpr int kBattleMusicA = 4;
inline constexpr int kBattleMusicB = 5;
inline constexpr int kBossMusic = 6;
inline constexpr int kHellTowerMusic = 7;
inline constexpr int kFirstStartMusic = 8;
inline constexpr int kAwakening = 9;
inline constexpr int kChristmasMusic = 10;
inline constexpr int kNewYearMusic = 11;

} // namespace game::sounds
