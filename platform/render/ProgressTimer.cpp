/*
 * Draws a share of a sprite's quad, either as a bar cut out of it or as a fan of triangles around
 * the midpoint, and animates that share with an action. All the geometry is worked out in the unit
 * square, with (0, 0) at the bottom left, and turned into vertices by the quad only at the end.
 * The sprite's material and quad are fetched at every draw, so changes to it show without further
 * calls.
 */
#include "platform/render/ProgressTimer.h"

#include "platform/core/Log.h"
#include "platform/render/Renderer.h"

#include <algorithm>
#include <array>

namespace engine {

namespace {

constexpr float kFull = 100;
constexpr float kFullTurn = 2 * std::numbers::pi_v<float>;

// Unlike std::clamp, this turns a value that is not a number into 0.
float limited(float value, float most) {
    return value > 0 ? std::min(value, most) : 0;
}

Point limitedToUnit(Point point) {
    return {limited(point.x, 1), limited(point.y, 1)};
}

/// Where a ray from `centre`, `angle` clockwise from straight up, leaves the unit square.
Point edgeAt(Point centre, float angle) {
    const Point direction{std::sin(angle), std::cos(angle)};
    const auto reach = [](float from, float step) {
        constexpr float kParallel = 1e-6F;
        // A ray along one axis never meets the sides of the other. As the centre lies in the unit
        // square, the axis it does follow gives at most about 1, so 2 is never the smaller reach.
        return std::abs(step) < kParallel ? 2 : ((step > 0 ? 1.0F : 0.0F) - from) / step;
    };
    return centre + direction * std::min(reach(centre.x, direction.x), reach(centre.y, direction.y));
}

class ProgressTo : public IntervalAction {
public:
    ProgressTo(float duration, float percentage) : IntervalAction(duration), m_to(percentage) {}

    void startWithTarget(Node* target) override {
        IntervalAction::startWithTarget(target);
        m_timer = dynamic_cast<ProgressTimer*>(target);
        if (ENGINE_CHECK(m_timer, "progressTo needs a progress timer")) {
            // Taken at the start and not on construction, since the percentage may change before
            // the action runs.
            m_from = m_timer->getPercentage() == kFull ? 0 : m_timer->getPercentage();
        }
    }

    void update(float progress) override {
        if (m_timer) {
            m_timer->setPercentage(std::lerp(m_from, m_to, progress));
        }
    }

private:
    ProgressTimer* m_timer = nullptr;
    float m_from = 0;
    float m_to;
};

} // namespace

ProgressTimer::ProgressTimer(Sprite* sprite) {
    setAnchor({0.5F, 0.5F});
    // Named in full because a virtual call from a constructor does not reach a derived class
    // anyway.
    ProgressTimer::setSprite(sprite);
}

void ProgressTimer::setSprite(Sprite* sprite) {
    m_sprite = sprite;
    if (sprite) {
        setContentSize(sprite->getContentSize());
    }
}

void ProgressTimer::setPercentage(float percentage) {
    m_percentage = limited(percentage, kFull);
}

void ProgressTimer::setMidpoint(Point midpoint) {
    m_midpoint = limitedToUnit(midpoint);
}

void ProgressTimer::setBarChangeRate(Point rate) {
    m_barChangeRate = limitedToUnit(rate);
}

void ProgressTimer::setBar(Point midpoint, Point changeRate) {
    setType(ProgressType::Bar);
    setMidpoint(midpoint);
    setBarChangeRate(changeRate);
}

Color ProgressTimer::getColor() const {
    return m_sprite ? m_sprite->getColor() : Colorable::getColor();
}

void ProgressTimer::setColor(Color color) {
    // Kept here as well, so that the getter has an answer when there is no sprite. A sprite set
    // later keeps its own colour.
    Colorable::setColor(color);
    if (m_sprite) {
        m_sprite->setColor(color);
    }
}

std::uint8_t ProgressTimer::getOpacity() const {
    return m_sprite ? m_sprite->getOpacity() : Colorable::getOpacity();
}

void ProgressTimer::setOpacity(std::uint8_t opacity) {
    Colorable::setOpacity(opacity);
    if (m_sprite) {
        m_sprite->setOpacity(opacity);
    }
}

void ProgressTimer::draw(const Affine& toWorld) {
    if (!m_sprite) {
        return;
    }
    const Material material = m_sprite->getMaterial();
    const Quad whole = m_sprite->getQuad(material);
    // Comparing exactly works because `limited` gives kFull itself for 100 and above. A bar is not
    // turned away at 0, as one with a change rate of (0, 0) is whole at any percentage unless
    // reversed.
    if (m_percentage == kFull) {
        renderer().drawQuad(material, whole, toWorld);
    } else if (m_type == ProgressType::Bar) {
        drawBar(material, whole, toWorld);
    } else if (m_percentage > 0) {
        drawSector(material, whole, toWorld);
    }
}

// Centred on the midpoint, and pushed back inside the picture where it would stick out.
Rect ProgressTimer::barArea(float share) const {
    const Size size{1 - m_barChangeRate.x * (1 - share), 1 - m_barChangeRate.y * (1 - share)};
    // With rate (1, 0), share 0.25 and midpoint (0, 0.5) the size is (0.25, 1) and the origin
    // (-0.125, 0), whose x is pushed to 0: the bar grows from the left. A midpoint x of 1 gives
    // 0.875, held at 0.75, so it grows from the right.
    const Point origin = m_midpoint - size.center();
    return {{limited(origin.x, 1 - size.width), limited(origin.y, 1 - size.height)}, size};
}

void ProgressTimer::drawBar(const Material& material, const Quad& whole, const Affine& toWorld) const {
    const auto drawPart = [&](Point from, Point to) {
        if (to.x > from.x && to.y > from.y) {
            renderer().drawQuad(material, whole.part(from, to), toWorld);
        }
    };
    const float share = m_percentage / kFull;
    if (!m_reversed) {
        const Rect bar = barArea(share);
        drawPart(bar.origin, {bar.right(), bar.top()});
        return;
    }
    // At 30 percent the gap is the bar for 0.7. The four pieces around it do not overlap, as a
    // translucent sprite would show double there; those without an area are dropped by `drawPart`.
    const Rect gap = barArea(1 - share);
    drawPart({0, 0}, {gap.left(), 1});
    drawPart({gap.right(), 0}, {1, 1});
    drawPart({gap.left(), 0}, {gap.right(), gap.bottom()});
    drawPart({gap.left(), gap.top()}, {gap.right(), 1});
}

// A fan from the midpoint, worked out clockwise and mirrored when reversed. Each triangle is a quad with a doubled
// corner, so that it batches with everything else.
void ProgressTimer::drawSector(const Material& material, const Quad& whole, const Affine& toWorld) const {
    const auto mirrored = [this](Point point) { return m_reversed ? Point{1 - point.x, point.y} : point; };
    const Point centre = mirrored(m_midpoint);
    const float sweep = kFullTurn * m_percentage / kFull;

    // The sweep starts straight above the centre, on the top side.
    Point last{centre.x, 1};
    const auto drawTo = [&](Point next) {
        const Vertex tip = whole.at(mirrored(next));
        renderer().drawQuad(material, {whole.at(m_midpoint), whole.at(mirrored(last)), tip, tip}, toWorld);
        last = next;
    };
    for (const Point corner : std::array<Point, 4>{{{1, 1}, {1, 0}, {0, 0}, {0, 1}}}) {
        // The angle from straight up, 0 to half a turn, is the same on both sides, so corners on
        // the left take it from a full turn. Around the middle the corners lie at 45, 135, 225 and
        // 315 degrees.
        const float sideways = std::atan2(std::abs(corner.x - centre.x), corner.y - centre.y);
        // The corners come in order of angle, so the first one not yet passed ends the loop. At 25
        // percent the sweep is 90 degrees: one triangle reaches (1, 1) and the last one ends at
        // (1, 0.5).
        if ((corner.x > 0 ? sideways : kFullTurn - sideways) >= sweep) {
            break;
        }
        drawTo(corner);
    }
    drawTo(edgeAt(centre, sweep));
}

Ref<Action> act::progressTo(float duration, float percentage) {
    return make<ProgressTo>(duration, percentage);
}

} // namespace engine
