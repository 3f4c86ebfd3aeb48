/*
 * Fits the design area into the surface with one scale for both axes, and converts points through
 * the rectangle that results.
 */
#include "platform/scene/Viewport.h"

#include <algorithm>

namespace engine {

Viewport& viewport() {
    static Viewport instance;
    return instance;
}

float Viewport::getScale() const {
    if (m_frameSize.isEmpty() || m_designSize.isEmpty()) {
        return 1;
    }
    // A frame of 1000 x 600 and a design of 400 x 300 give min(2.5, 2) = 2, and a pixel rectangle
    // at (100, 0).
    return std::min(m_frameSize.width / m_designSize.width, m_frameSize.height / m_designSize.height);
}

Rect Viewport::getPixelRect() const {
    const Size size = getDesignSize() * getScale();
    return {m_frameSize.center() - size.center(), size};
}

Point Viewport::toDesign(Point touchPixel) const {
    return (Point{touchPixel.x, m_frameSize.height - touchPixel.y} - getPixelRect().origin) / getScale();
}

Point Viewport::toTouchPixel(Point design) const {
    const Point pixel = design * getScale() + getPixelRect().origin;
    return {pixel.x, m_frameSize.height - pixel.y};
}

} // namespace engine
