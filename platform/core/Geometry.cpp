/*
 * Rectangle edges and transformed points are worked out here from the inline helpers of the
 * header.
 */
#include "platform/core/Geometry.h"

#include <algorithm>

namespace engine {

Rect Rect::intersection(const Rect& other) const {
    const Point low{std::max(left(), other.left()), std::max(bottom(), other.bottom())};
    const Point high{std::min(right(), other.right()), std::min(top(), other.top())};
    // Rectangles that merely touch count as apart: spans 0..10 and 10..20 give low.x = high.x =
    // 10, so the size is zero.
    if (high.x <= low.x || high.y <= low.y) {
        return {low, {}};
    }
    return {low, {high.x - low.x, high.y - low.y}};
}

Rect Affine::apply(const Rect& rect) const {
    const Point p = apply(rect.origin);
    const Point q = apply(Point{rect.right(), rect.bottom()});
    const Point r = apply(Point{rect.left(), rect.top()});
    const Point s = apply(Point{rect.right(), rect.top()});
    const auto [left, right] = std::minmax({p.x, q.x, r.x, s.x});
    const auto [bottom, top] = std::minmax({p.y, q.y, r.y, s.y});
    return {{left, bottom}, {right - left, top - bottom}};
}

Affine Affine::rotated(float radians) const {
    const float sine = std::sin(radians);
    const float cosine = std::cos(radians);
    // The turn comes first in `then`, so an existing move is not turned: with a move by (5, 0) and
    // 90 degrees, (1, 0) goes to (0, 1), then (5, 1).
    return Affine{cosine, sine, -sine, cosine, 0, 0}.then(*this);
}

std::optional<Affine> Affine::inverse() const {
    const float determinant = a * d - b * c;
    // Besides zero this refuses subnormal, infinite and NaN determinants, whose reciprocal could
    // overflow or mean nothing.
    if (!std::isnormal(determinant)) {
        return std::nullopt;
    }
    const float k = 1 / determinant;
    return Affine{k * d, -k * b, -k * c, k * a, k * (c * ty - d * tx), k * (b * tx - a * ty)};
}

} // namespace engine
