/// Points, sizes, rectangles and affine transforms. The y axis points up.
#pragma once

#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <numbers>
#include <optional>

namespace engine {

struct Point {
    float x = 0;
    float y = 0;

    constexpr Point operator+(Point other) const { return {x + other.x, y + other.y}; }
    constexpr Point operator-(Point other) const { return {x - other.x, y - other.y}; }
    constexpr Point operator-() const { return {-x, -y}; }
    constexpr Point operator*(float factor) const { return {x * factor, y * factor}; }
    constexpr Point operator/(float divisor) const { return {x / divisor, y / divisor}; }
    constexpr Point& operator+=(Point other) { return *this = *this + other; }
    constexpr Point& operator-=(Point other) { return *this = *this - other; }
    bool operator==(const Point&) const = default;

    float length() const { return std::hypot(x, y); }
};

constexpr Point blend(Point from, Point to, float share) {
    return from * (1 - share) + to * share;
}

struct Size {
    float width = 0;
    float height = 0;

    constexpr Size operator*(float factor) const { return {width * factor, height * factor}; }
    constexpr Size operator/(float divisor) const { return {width / divisor, height / divisor}; }
    bool operator==(const Size&) const = default;

    constexpr Point center() const { return {width / 2, height / 2}; }
    constexpr bool isEmpty() const { return !(width > 0 && height > 0); }
};

struct Rect {
    Point origin;
    Size size;

    bool operator==(const Rect&) const = default;

    constexpr float left() const { return origin.x; }
    constexpr float right() const { return origin.x + size.width; }
    constexpr float bottom() const { return origin.y; }
    constexpr float top() const { return origin.y + size.height; }
    constexpr Point center() const { return origin + size.center(); }
    /// The edges belong to the rectangle.
    constexpr bool contains(Point p) const {
        return p.x >= left() && p.x <= right() && p.y >= bottom() && p.y <= top();
    }
    /// Of size zero when the two do not overlap.
    Rect intersection(const Rect& other) const;
};

/// No texture is larger, so no size, offset or place that content gives may be either: one that is, or is not finite,
/// is a mistake in the content.
inline constexpr float kLargestTextureSide = 16384;

constexpr bool isWithinTextureSide(float value) {
    return value >= -kLargestTextureSide && value <= kLargestTextureSide; // false for NaN
}
constexpr bool isWithinTextureSide(Point point) {
    return isWithinTextureSide(point.x) && isWithinTextureSide(point.y);
}
constexpr bool isWithinTextureSide(Size size) {
    return isWithinTextureSide(size.width) && isWithinTextureSide(size.height);
}
constexpr bool isWithinTextureSide(const Rect& rect) {
    return isWithinTextureSide(rect.origin) && isWithinTextureSide(rect.size);
}

constexpr float toRadians(float degrees) {
    return degrees * (std::numbers::pi_v<float> / 180);
}

constexpr float toDegrees(float radians) {
    return radians * (180 / std::numbers::pi_v<float>);
}

/// Maps (x, y) to (a x + c y + tx, b x + d y + ty). A default one is the identity.
struct Affine {
    float a = 1;
    float b = 0;
    float c = 0;
    float d = 1;
    float tx = 0;
    float ty = 0;

    bool operator==(const Affine&) const = default;

    /// Whether it neither turns, scales nor skews.
    constexpr bool onlyMoves() const { return a == 1 && b == 0 && c == 0 && d == 1; }
    /// The same, told by the bits of a, b, c and d, two at a time, for a path that asks it of every quad. A negative
    /// zero answers false.
    bool onlyMovesByBits() const {
        constexpr auto kMoving = std::bit_cast<std::array<std::uint64_t, 2>>(std::array{1.0F, 0.0F, 0.0F, 1.0F});
        // Read in place, as the four come first: a copy of them made first would be written out and read back.
        std::array<std::uint64_t, 2> numbers{};
        std::memcpy(numbers.data(), this, sizeof(numbers));
        return numbers[0] == kMoving[0] && numbers[1] == kMoving[1];
    }

    constexpr Point apply(Point p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    /// The smallest upright rectangle around the transformed one.
    Rect apply(const Rect& rect) const;

    /// This transform first, then `next`.
    constexpr Affine then(const Affine& next) const {
        return {a * next.a + b * next.c,
                a * next.b + b * next.d,
                c * next.a + d * next.c,
                c * next.b + d * next.d,
                tx * next.a + ty * next.c + next.tx,
                tx * next.b + ty * next.d + next.ty};
    }

    // These three act before the existing transform. A positive angle turns counter-clockwise.
    constexpr Affine translated(float x, float y) const { return {a, b, c, d, a * x + c * y + tx, b * x + d * y + ty}; }
    constexpr Affine scaled(float x, float y) const { return {a * x, b * x, c * y, d * y, tx, ty}; }
    Affine rotated(float radians) const;

    /// None for a transform that flattens the plane.
    std::optional<Affine> inverse() const;
};

} // namespace engine
