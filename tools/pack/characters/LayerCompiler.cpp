/*
 * Compiles one layer element into a ZtLayer whose keys are complete. A KeyState carries the values
 * along: the layer's own attributes set it up, each key element changes what it names, and fill
 * copies the whole state into the keyframe. The calls that read content go through ContentNames,
 * so the caller learns which images and animations are used. Since update accepts no attributes
 * beyond its own, compileLayer has to take the others out first.
 */
#include "tools/pack/characters/LayerCompiler.h"

#include "tools/pack/art/Drawing.h"
#include "tools/pack/layout/AttributeValues.h"

#include <fmt/format.h>

#include <algorithm>

namespace pack {
namespace {

using namespace zolta_animation;
using engine::Point;

float readFloat(const Attribute& attribute) {
    return static_cast<float>(readNumber(attribute));
}

Point toPoint(NumberPair pair) {
    return {static_cast<float>(pair[0]), static_cast<float>(pair[1])};
}

// One number scales both axes, so "2" gives (2, 2), and "2,-1" gives (2, -1).
Point readScale(const Attribute& attribute) {
    const bool isPair = attribute.value.find(',') != std::string::npos;
    return isPair ? toPoint(readPair(attribute)) : Point{1, 1} * readFloat(attribute);
}

/// Null for a jump.
ZtInterp* readEase(const std::optional<Attribute>& ease) {
    // A comma marks a curve, given as x and y of the first control point and then of the second.
    // The limits match what ChrWriter can store, which is 255ths from 0 to 1.
    if (ease && ease->value.find(',') != std::string::npos) {
        const std::vector<double> curve = readNumbers(*ease);
        if (curve.size() != 4 || std::ranges::any_of(curve, [](double share) { return share < 0 || share > 1; })) {
            reject(*ease, "four numbers from 0 to 1");
        }
        const Point first = toPoint({curve[0], curve[1]});
        const Point second = toPoint({curve[2], curve[3]});
        return ZtSplineInterp::interp(first.x, first.y, second.x, second.y);
    }
    // The order has to match the words in readChoice below, whose result is the index. Without an
    // "ease" the index is 0, which is linear.
    ZtInterp* const named[] = {ZtLinearInterp::Interp(), ZtSplineInterp::interp(0.5F, 0, 0.9F, 0.6F),
                               ZtSplineInterp::interp(0.1F, 0.4F, 0.5F, 1), ZtSplineInterp::interp(0.4F, 0, 0.6F, 1),
                               nullptr};
    return named[ease ? readChoice(*ease, {"linear", "in", "out", "in-out", "jump"}) : 0];
}

/// The values that one key hands on to the next.
class KeyState {
public:
    /// Takes those that the element gives.
    void update(Element& element, const ContentNames& names) {
        const auto with = [&element](std::string_view name, const auto& use) {
            if (const auto attribute = element.take(name)) {
                use(*attribute);
            }
        };
        with("image", [&](const Attribute& a) { show(ZtContentType::Image, a.value, names.useImage(a)); });
        // An animation has no size of its own here, so its centre is (0, 0) whatever the anchor.
        with("animation", [&](const Attribute& a) {
            names.useAnimation(a);
            show(ZtContentType::Anima, a.value, {});
        });
        with("clock", [&](const Attribute& a) { m_isTimeInherited = readChoice(a, {"parent", "own"}) == 0; });
        with("at", [&](const Attribute& a) { m_at = toPoint(readPair(a)); });
        with("angle", [&](const Attribute& a) { m_angle = engine::toRadians(readFloat(a)); });
        with("radius", [&](const Attribute& a) { m_radius = readFloat(a); });
        with("lift", [&](const Attribute& a) { m_lift = readFloat(a); });
        with("anchor", [&](const Attribute& a) { m_anchor = toPoint(readAnchor(a)); });
        with("scale", [&](const Attribute& a) { m_pose.scale = readScale(a); });
        with("rot", [&](const Attribute& a) { m_pose.rot = readFloat(a); });
        with("skew", [&](const Attribute& a) { m_pose.skew = toPoint(readPair(a)); });
        // A colour without an opacity keeps the alpha of the key before; the 0 passed to fromBytes
        // in that case is replaced on the next line.
        with("color", [&](const Attribute& a) {
            const ColorValue color = readColor(a);
            const float alpha = m_pose.color.a;
            m_pose.color = fromBytes({color.rgb[0], color.rgb[1], color.rgb[2], color.opacity.value_or(0)});
            m_pose.color.a = color.opacity ? m_pose.color.a : alpha;
        });
        // Read after "color", so it wins over an opacity given there in the same element.
        with("alpha", [&](const Attribute& a) {
            m_pose.color.a = readFloat(a);
            if (m_pose.color.a < 0 || m_pose.color.a > 1) {
                reject(a, "a number from 0 to 1");
            }
        });
        // Whatever is left now is unknown, which is why "t", "ease", "event", "name" and "delay"
        // have to be taken before update is called.
        element.expectNoAttributes();
    }

    // Sets everything but the time, the event and the interpolation, which belong to a single key
    // and are not handed on.
    void fill(ZtKeyframe& key) const {
        key.contentType = m_type;
        key.content = m_content;
        key.isTimeInherited = m_isTimeInherited;
        key.pose = m_pose;
        key.pose.center = {m_size.width * m_anchor.x, m_size.height * m_anchor.y};
        // In points: an angle of 90 with a radius of 10 and a lift of 5 lands 15 above "at".
        const Point place = m_at + Point{std::cos(m_angle), std::sin(m_angle)} * m_radius + Point{0, m_lift};
        // In pixels, and less the centre, so that the anchor is what lands on the place. At 2
        // pixels to the point, an image of 40 x 20 pixels anchored in its middle at (30, 0) gets
        // (60 - 20, 0 - 10) = (40, -10).
        key.pose.trans = place * kPixelsPerPoint - key.pose.center;
    }

private:
    void show(ZtContentType type, const std::string& content, engine::Size size) {
        m_type = type;
        m_content = content;
        m_size = size;
    }

    // Until an element names some content, a layer shows the empty animation that Assembly::finish
    // adds.
    ZtContentType m_type = ZtContentType::Anima;
    std::string m_content{kEmptyAnimation};
    engine::Size m_size;
    bool m_isTimeInherited = true;
    Point m_at;
    float m_angle = 0;
    float m_radius = 0;
    float m_lift = 0;
    Point m_anchor{0.5F, 0.5F};
    ZtPose m_pose{.center = {}, .scale = {1, 1}, .skew = {}, .trans = {}, .color = {}};
};

} // namespace

// Rounds to the nearest whole frame, with halves going away from zero: 2.5 gives 3.
int readFrames(const Attribute& attribute) {
    return static_cast<int>(std::lround(readNumber(attribute)));
}

// Templates are expanded before this runs, so a name that is still unknown is neither the element
// wanted nor a template.
void expectElement(const Element& element, std::string_view name) {
    if (element.name != name) {
        throw Mistake(element.place, fmt::format("expected <{}> or a template, not <{}>", name, element.name));
    }
}

engine::Ref<ZtLayer> compileLayer(Element layer, const ContentNames& names) {
    expectElement(layer, "layer");
    auto compiled = engine::make<ZtLayer>(layer.take("name").value_or(Attribute{}).value);
    const auto delay = layer.take("delay");
    KeyState state;
    state.update(layer, names);
    if (layer.children.empty()) {
        // A layer without children stands still: it gets one key at 0, plus any delay, with the
        // values of the layer itself.
        layer.children.push_back({"key", layer.place, {{"t", "0", layer.place}}});
    }

    ZtKeyframe* previous = nullptr;
    for (Element& element : layer.children) {
        ZtKeyframe& key = compiled->addKey();
        const auto time = element.take("t");
        // A missing "t" becomes -1 and so fails the test below. The delay is added before that
        // test: 5 with a delay of 10 is 15. Two keys may share a time.
        key.time = time ? readFrames(*time) + (delay ? readFrames(*delay) : 0) : -1;
        if (key.time < (previous ? previous->time : 0)) {
            throw Mistake(element.place, "a key needs a \"t\" that is not before 0 or the key above it");
        }
        // The state is left as it is, so the next key element takes up the values from before the
        // gap.
        if (element.name == "hide") {
            element.expectNoAttributes();
        } else {
            expectElement(element, "key");
            // The ease of a key describes the way to it, but the library stores it in the key
            // where the movement starts. On the first key it is read and checked, then dropped. A
            // jump leaves the key before without an interpolation, which ChrWriter stores as Hold.
            if (ZtInterp* ease = readEase(element.take("ease")); ease && previous) {
                previous->interps.emplace(ease);
            }
            if (const auto event = element.take("event")) {
                key.event = event->value;
            }
            state.update(element, names);
            state.fill(key);
        }
        previous = &key;
    }
    return compiled;
}

} // namespace pack
