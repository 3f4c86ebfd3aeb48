/// A node that an animation places by a whole affine transform instead of by scale, skew and position.
#pragma once

#include "platform/core/Geometry.h"

namespace zolta_animation {

/// The stored transform follows the node's own, from the node's next drawing on.
class ZtTransformProtocol {
public:
    virtual ~ZtTransformProtocol() = default;

    virtual void setTransform(const engine::Affine& transform) = 0;
    virtual engine::Affine getTransform() const = 0;
};

} // namespace zolta_animation
