/*
 * Turns a frame time between two keys into a blending factor, along a straight line or a Bezier
 * curve. A spline first finds the curve parameter at which x equals the elapsed share of time, by
 * a closed formula or else by bisection, and then evaluates y there. The interpolators are shared:
 * the static getters make them on demand and return plain pointers, which stay valid while the
 * cache or a key holds a reference.
 */
#include "Classes/Zolta-Animation/ZtInterp.h"

#include "Classes/Zolta-Animation/ZtHelpers.h"
#include "platform/core/Singleton.h"
#include "platform/core/StringMap.h"
#include "platform/files/TextValues.h"

#include <fmt/format.h>

namespace zolta_animation {
namespace {

using engine::make;
using engine::Point;
using engine::Ref;

Ref<ZtLinearInterp>& sharedLinear() {
    return engine::immortal<Ref<ZtLinearInterp>>();
}

engine::StringMap<Ref<ZtSplineInterp>>& tires() {
    return engine::immortal<engine::StringMap<Ref<ZtSplineInterp>>>();
}

// The points only matter when the key is new; otherwise the stored curve is returned and they are
// ignored.
ZtSplineInterp* cachedSpline(std::string key, Point first, Point second) {
    Ref<ZtSplineInterp>& spline = tires()[std::move(key)];
    if (!spline) {
        spline = make<ZtSplineInterp>(first, second);
    }
    return spline;
}

/// One coordinate of the curve at the parameter `s`.
double bezier(double first, double second, double s) {
    const double rest = 1 - s;
    return 3 * first * s * rest * rest + 3 * second * s * s * rest + s * s * s;
}

bool isInUnitRange(double value) {
    return value >= 0 && value <= 1;
}

// std::pow gives NaN for a negative base with a fractional exponent, so the sign is taken out
// first: -3.375 gives -1.5. Values within the tolerance of 0 give 0.
double cubeRoot(double value) {
    return sign(value) * std::pow(std::abs(value), 1.0 / 3);
}

/// A root of a s³ + b s² + c s + d by Shengjin's formulas, one within [0, 1] if there is a choice.
std::optional<double> solveCubic(double a, double b, double c, double d) {
    const double bigA = b * b - 3 * a * c;
    const double bigB = b * c - 9 * a * d;
    const double bigC = c * c - 3 * b * d;
    const double delta = bigB * bigB - 4 * bigA * bigC;

    // All three roots coincide here. If b is 0 too, as for x = 0 with both control points at x =
    // 0, this is NaN, which conventX2Time rejects in favour of bisection.
    if (std::abs(bigA) < kTolerance && std::abs(bigB) < kTolerance) {
        return -c / b;
    }
    // A single root and a double one; the double root is the answer only if the single one lies
    // outside the range.
    if (std::abs(delta) < kTolerance && std::abs(bigA) > kTolerance) {
        const double k = bigB / bigA;
        const double single = -b / a + k;
        return isInUnitRange(single) ? single : -k / 2;
    }
    // Only one root is real. With a = 1, b = c = 0 and d = -0.125, y1 is 0 and y2 is -3.375, so
    // the result is 1.5 / 3 = 0.5.
    if (delta > 0) {
        const double y1 = bigA * b + 3 * a * (-bigB + std::sqrt(delta)) / 2;
        const double y2 = bigA * b + 3 * a * (-bigB - std::sqrt(delta)) / 2;
        return (-b - cubeRoot(y1) - cubeRoot(y2)) / (3 * a);
    }
    // Three distinct real roots, found by trigonometry. The first two are tested against the
    // range, and the third is returned untested, so the caller has to check it.
    if (delta < 0 && bigA > kTolerance) {
        const double t = (2 * bigA * b - 3 * a * bigB) / (2 * std::pow(bigA, 1.5));
        if (t > -1 && t < 1) {
            const double angle = std::acos(t) / 3;
            const double along = std::sqrt(bigA) * std::cos(angle);
            const double across = std::sqrt(bigA) * std::numbers::sqrt3 * std::sin(angle);
            for (const double root : {(-b - 2 * along) / (3 * a), (-b + along + across) / (3 * a)}) {
                if (isInUnitRange(root)) {
                    return root;
                }
            }
            return (-b + along - across) / (3 * a);
        }
    }
    return std::nullopt;
}

// Needs a curve whose x rises with the parameter, as it does when both control values are within
// [0, 1]. Forty halvings narrow the interval to about 1e-12. An x below 0 then ends at 0, and one
// above 1 just under 1.
double bisect(double first, double second, double x) {
    constexpr int kSteps = 40;
    double low = 0;
    double high = 1;
    for (int step = 0; step < kSteps; ++step) {
        const double middle = (low + high) / 2;
        (bezier(first, second, middle) < x ? low : high) = middle;
    }
    return low;
}

} // namespace

ZtLinearInterp* ZtLinearInterp::Interp() {
    if (!sharedLinear()) {
        sharedLinear() = make<ZtLinearInterp>();
    }
    return sharedLinear();
}

void ZtLinearInterp::Purge() {
    sharedLinear() = nullptr;
}

// Not clamped: from 10 to 20, a time of 12.5 gives 0.25 and a time of 25 gives 1.5.
float ZtLinearInterp::getFactorWithStart(int start, int end, float t) const {
    return (t - static_cast<float>(start)) / static_cast<float>(end - start);
}

ZtSplineInterp* ZtSplineInterp::interp(float x1, float y1, float x2, float y2) {
    return cachedSpline(fmt::format("{{{:.3f},{:.3f}}} {{{:.3f},{:.3f}}}", x1, y1, x2, y2), {x1, y1}, {x2, y2});
}

ZtSplineInterp* ZtSplineInterp::interp(std::string_view text) {
    const std::string_view points = engine::trimmed(text);
    // The first space separates the points, so a point must not contain one itself. The cache key
    // is the text as given, so the same curve written differently gets its own entry.
    const std::size_t space = points.find(' ');
    if (space == std::string_view::npos) {
        return cachedSpline(std::string(text), {}, {});
    }
    const std::string_view rest = engine::trimmed(points.substr(space));
    return cachedSpline(std::string(text), engine::pointFromString(points.substr(0, space)),
                        engine::pointFromString(rest.substr(0, rest.find(' '))));
}

void ZtSplineInterp::Purge() {
    tires().clear();
}

// With control points (0, 0) and (0, 1), a share of time of 0.125 is reached at the parameter 0.5,
// where y is 0.5. Control points with y outside [0, 1] can carry the factor past 0 or 1.
float ZtSplineInterp::getFactorWithStart(int start, int end, float t) const {
    const double x = static_cast<double>(t - static_cast<float>(start)) / (end - start);
    return static_cast<float>(bezier(m_first.y, m_second.y, conventX2Time(x)));
}

double ZtSplineInterp::conventX2Time(double x) const {
    const double x1 = m_first.x;
    const double x2 = m_second.x;
    const double a = 3 * x1 - 3 * x2 + 1;
    // The closed form divides by the cubic term, and its tolerances can make it pick a wrong root.
    if (std::abs(a) > kTolerance) {
        const double root = solveCubic(a, -6 * x1 + 3 * x2, 3 * x1, -x).value_or(x);
        const bool isSound = isInUnitRange(root) && std::abs(bezier(x1, x2, root) - x) < kTolerance;
        // Within the range, a root counts only if putting it back into the curve yields x again.
        // Outside it, any finite root will do, which continues the curve beyond its ends.
        if (isInUnitRange(x) ? isSound : std::isfinite(root)) {
            return root;
        }
    }
    return bisect(x1, x2, x);
}

} // namespace zolta_animation
