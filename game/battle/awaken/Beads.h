/// The five kinds of awakening bead, which are props and fragment types alike.
#pragma once

namespace game::beads {

/// The beads of the four elements follow each other from here.
inline constexpr int kFirst = 41;
/// Made from one of each of the others.
inline constexpr int kHeaven = 45;

} // namespace game::beads
