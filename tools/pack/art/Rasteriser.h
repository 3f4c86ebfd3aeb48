/// Draws SVG through librsvg, and colour emoji through Pango.
#pragma once

#include "tools/pack/art/Bitmap.h"
#include "tools/pack/art/Drawing.h"

namespace pack {

/// At `kPixelsPerPoint`.
Bitmap rasterise(const Drawing& drawing);

} // namespace pack
