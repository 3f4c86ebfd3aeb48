/// Writes a character as a CHR file, which docs/characters.md lays out.
#pragma once

#include "Classes/Zolta-Animation/ZtCharactor.h"
#include "tools/pack/frame/Mistake.h"

namespace pack {

/// What the format cannot hold is a mistake at `place`.
std::string writeChr(const zolta_animation::ZtCharactor& character, const Place& place);

} // namespace pack
