/// What the director draws a frame into.
#pragma once

namespace engine {

class Viewport;

class FrameTarget {
public:
    /// Clears the surface and sets the 2D projection of the viewport's design area.
    virtual void beginFrame(const Viewport& viewport) = 0;
    virtual void endFrame() = 0;

protected:
    ~FrameTarget() = default;
};

} // namespace engine
