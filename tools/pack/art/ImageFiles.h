/// Writes bitmaps in the image formats that the game reads.
#pragma once

#include "tools/pack/art/Bitmap.h"
#include "tools/pack/frame/Step.h"

namespace pack {

std::string encodePng(const Bitmap& bitmap);

/// By the name's extension: ".png", ".jpg", or ".pkm" (ETC1, with a ".mask" beside it unless it is opaque).
void writeImage(Output& output, const std::string& name, const Bitmap& bitmap, const Place& place);

/// Also writes the "_ld" variant at half the size, which the game takes on a screen that is not retina.
void writeImageForBothScreens(Output& output, const std::string& name, const Bitmap& bitmap, const Place& place);

} // namespace pack
