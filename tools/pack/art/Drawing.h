/// One image to be made, as the manifests describe it once every template and row is filled in.
#pragma once

#include "tools/pack/frame/Mistake.h"

#include <map>
#include <string>
#include <vector>

namespace pack {

/// Art is drawn in points and made at this many pixels a point; its "_ld" variant has one.
constexpr int kPixelsPerPoint = 2;

/// Stands before and after an emoji in `Drawing::svg`, where the address of its image belongs.
constexpr char kEmojiMark = '\x01';

struct Drawing {
    Place place;
    std::string name;
    int width = 0; ///< In points.
    int height = 0;
    std::string svg;           ///< A whole document.
    bool mayTrim = true;       ///< Frames: it may lose its empty border and lie on its side in the sheet.
    bool hasLowVariant = true; ///< Pictures: an "_ld" file goes with it.
};

struct Sheet {
    std::string texture; ///< "png" or "pkm"; empty when no manifest says.
    std::vector<Drawing> frames;
};

struct Catalogue {
    std::map<std::string, Sheet> sheets; ///< By name without extension.
    std::vector<Drawing> pictures;
};

} // namespace pack
