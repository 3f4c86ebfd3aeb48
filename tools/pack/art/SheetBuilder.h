/// Lays frames out on one texture and writes the binary sprite sheet that describes them.
#pragma once

#include "tools/pack/art/Drawing.h"
#include "tools/pack/frame/Step.h"

namespace pack {

/// Writes NAME.plistb and its textures. Every edge lies on a whole point, so the one description, which is in points,
/// serves the texture of either screen.
void writeSheet(Output& output, const std::string& name, const Sheet& sheet);

} // namespace pack
