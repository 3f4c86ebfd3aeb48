/// The colour and opacity of a node. Sprites, labels and colour layers have them; plain nodes and layers do not.
#pragma once

#include "platform/core/Color.h"

namespace engine {

/// Found by `dynamic_cast`. Nothing here reaches a node's children; a subclass that wants that overrides the setters.
class Colorable {
public:
    virtual ~Colorable() = default;

    virtual Color getColor() const { return m_color; }
    virtual void setColor(Color color) { m_color = color; }
    virtual std::uint8_t getOpacity() const { return m_opacity; }
    virtual void setOpacity(std::uint8_t opacity) { m_opacity = opacity; }

    /// These two only reach shaders that ask for them.
    float getGray() const { return m_gray; }
    void setGray(float gray) { m_gray = gray; }
    float getBrightness() const { return m_brightness; }
    void setBrightness(float brightness) { m_brightness = brightness; }

private:
    Color m_color;
    std::uint8_t m_opacity = 255;
    float m_gray = 0;
    float m_brightness = 0;
};

} // namespace engine
