/// Interpolators: each turns a frame time between two keys into the share of the second. Keys share them.
#pragma once

#include "platform/core/Geometry.h"
#include "platform/core/Ref.h"

#include <string_view>

namespace zolta_animation {

class ZtInterp : public engine::Object {
public:
    /// 0 at `start` and 1 at `end`, which must differ.
    virtual float getFactorWithStart(int start, int end, float t) const = 0;
};

class ZtLinearInterp : public ZtInterp {
public:
    static ZtLinearInterp* Interp();
    /// Gives up the shared one; keys keep what they hold.
    static void Purge();

    float getFactorWithStart(int start, int end, float t) const override;
};

/// A cubic Bezier curve from (0, 0) to (1, 1).
class ZtSplineInterp : public ZtInterp {
public:
    ZtSplineInterp(engine::Point first, engine::Point second) : m_first(first), m_second(second) {}

    /// From a cache, in which control points that agree to three decimals are one.
    static ZtSplineInterp* interp(float x1, float y1, float x2, float y2);
    /// "{x1,y1} {x2,y2}". With fewer than two points, both are (0, 0).
    static ZtSplineInterp* interp(std::string_view text);
    /// Empties the cache; keys keep what they hold.
    static void Purge();

    engine::Point getFirstControl() const { return m_first; }
    engine::Point getSecondControl() const { return m_second; }

    float getFactorWithStart(int start, int end, float t) const override;
    /// The parameter at which the curve reaches `x`.
    double conventX2Time(double x) const;

private:
    engine::Point m_first;
    engine::Point m_second;
};

} // namespace zolta_animation
