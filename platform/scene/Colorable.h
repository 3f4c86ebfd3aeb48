/// The colour and opacity of a node. Sprites, labels and colour layers have them; plain nodes and layers do not.
#pragma once

#include "platform/core/Color.h"

namespace engine {

/// Found by `dynamic_cast`. Nothing here reaches a node's children; a subclass that wants that overrides the setters.
class Colorable {
public:
    virtual ~Colorable() = default;

    virtual Color getColor() const { return m_tint.color(); }
    virtual void setColor(Color color) { m_tint = {color.r, color.g, color.b, m_tint.a}; }
    virtual std::uint8_t getOpacity() const { return m_tint.a; }
    virtual void setOpacity(std::uint8_t opacity) { m_tint.a = opacity; }

    /// These two only reach shaders that ask for them.
    float getGray() const { return m_gray; }
    void setGray(float gray) { m_gray = gray; }
    float getBrightness() const { return m_brightness; }
    void setBrightness(float brightness) { m_brightness = brightness; }

protected:
    /// The colour as set, with the opacity as its alpha, whatever overrides of the getters answer.
    Rgba getStoredTint() const { return m_tint; }

private:
    Rgba m_tint;
    float m_gray = 0;
    float m_brightness = 0;
};

} // namespace engine
