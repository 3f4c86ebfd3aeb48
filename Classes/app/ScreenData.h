/// The screen shapes that the game supports, and the choice of the one nearest to the device's.
#pragma once

#include "platform/core/Geometry.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace zolta {

struct ZSCREENDATA {
    std::int16_t width = 0;
    std::int16_t height = 0;
    /// Height over width.
    float ratio = 0;
    /// The margins around the design area, in points and in device pixels. The game fills them in.
    engine::Point offset;
    engine::Point pixelOffset;
    std::string name;
    float scale = 0;

    engine::Size size() const { return {static_cast<float>(width), static_cast<float>(height)}; }
};

/// A ninth record is ignored.
void addSupportedScreenData(int width, int height, std::string_view name, float scale);
/// Never null. The choice is made once, and again only with `reset`.
ZSCREENDATA* currentScreenData(bool reset = false);
bool noHDResource();

/// The layout file to read for `name`: all screens share one.
std::string getUILayout(std::string_view name, ZSCREENDATA** record = nullptr);

} // namespace zolta
