/// How the game's design area, in points, lies on the surface, in pixels.
#pragma once

#include "platform/core/Geometry.h"

namespace engine {

class Viewport {
public:
    Size getFrameSize() const { return m_frameSize; }
    /// Until a design size is set, a point is a pixel.
    void setFrameSize(Size pixels) { m_frameSize = pixels; }

    Size getDesignSize() const { return m_designSize.isEmpty() ? m_frameSize : m_designSize; }
    /// All of the design area is shown, centred and as large as fits, with bars where the shapes differ.
    void setDesignSize(Size points) { m_designSize = points; }

    /// Pixels per point, on both axes.
    float getScale() const;
    /// The design area in pixels, from the surface's lower left corner.
    Rect getPixelRect() const;

    /// Converts a touch, which counts pixels from the surface's upper left corner, and back.
    Point toDesign(Point touchPixel) const;
    Point toTouchPixel(Point design) const;

private:
    Size m_frameSize;
    Size m_designSize;
};

/// The viewport of the process's one surface.
Viewport& viewport();

} // namespace engine
