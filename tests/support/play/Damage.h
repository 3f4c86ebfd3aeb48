/// What a broken or hostile server might do to a reply.
#pragma once

#include "tests/support/play/Dice.h"

#include <string>

namespace test::playing {

/// Leaves most replies alone, so that a script gets far enough to meet damage on its later screens too. Of the others
/// it withholds some, and in the rest drops keys, swaps kinds, empties or lengthens arrays, and puts in 0, -1, huge
/// numbers and long texts.
std::string damage(const std::string& reply, Dice& dice);

} // namespace test::playing
