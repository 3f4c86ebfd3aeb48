/// Plays a score on a handful of simple instruments.
#pragma once

#include "tools/pack/sound/Score.h"

#include <string_view>

namespace pack {

constexpr int kSampleRate = 22050;

/// Null for an unknown name.
const Instrument* findInstrument(std::string_view name);

/// One channel within -1 to 1. What rings on past the end of a looping score is heard at its start.
std::vector<float> synthesise(const Score& score);

} // namespace pack
