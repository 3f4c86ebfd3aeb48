/*
 * Turns a character into CHR bytes in a single pass, so the order of the calls is the layout of
 * the file. Each list is preceded by its count and each string by its length, and writeWhole
 * checks that these numbers fit their field. A key is written together with the one after it,
 * because its interpolation mode depends on both.
 */
#include "tools/pack/characters/ChrWriter.h"

#include "Classes/Zolta-Animation/ChrFormat.h"
#include "platform/files/ByteWriter.h"

#include <fmt/format.h>

#include <limits>

namespace pack {
namespace {

using namespace zolta_animation;
using engine::Point;
using std::uint16_t;
using std::uint8_t;

// Appends to one buffer and never goes back, so an object serves for one character.
class ChrWriter {
public:
    explicit ChrWriter(Place place) : m_place(std::move(place)) {}

    std::string write(const ZtCharactor& character) {
        m_out.writeText(chr::kMagic);
        m_out.write<uint8_t>(chr::kPlainVersion);
        writeWhole<uint8_t>(std::ssize(character.getPLists()), "the number of sheets");
        for (const auto& sheet : character.getPLists()) {
            writeString(sheet->getText());
        }
        writeWhole<uint16_t>(std::ssize(character.getAnimas()), "the number of animations");
        for (const auto& [name, animation] : character.getAnimas()) {
            // Put in front of later messages. It is still empty while the sheets are written, as
            // they belong to no animation.
            m_context = fmt::format("in \"{}\", ", name);
            writeString(name);
            writeAnimation(*animation);
        }
        return std::string(engine::asText(m_out.getBytes()));
    }

private:
    void writeAnimation(const ZtAnimation& animation) {
        writeWhole<uint16_t>(animation.getLength(), "the length");
        writeWhole<uint8_t>(std::ssize(animation.getLayers()), "the number of layers");
        for (const auto& layer : animation.getLayers()) {
            const ZtLayer::Keys& keys = layer->getKeys();
            writeString(layer->getName());
            writeWhole<uint16_t>(std::ssize(keys), "the number of keys");
            for (std::size_t i = 0; i < keys.size(); ++i) {
                // The last key has no next one and so gets the mode Hold.
                writeKey(*keys[i], i + 1 < keys.size() ? keys[i + 1].get() : nullptr);
            }
        }
    }

    void writeKey(const ZtKeyframe& key, const ZtKeyframe* next) {
        m_out.write<uint8_t>(static_cast<uint8_t>(key.contentType));
        if (key.contentType != ZtContentType::Null) {
            writeString(key.content.value_or(""));
        }
        writeWhole<uint16_t>(key.time, "the time of a key");
        // A key that shows nothing ends here: its type and its time are all that is stored.
        if (key.contentType == ZtContentType::Null) {
            return;
        }
        if (key.contentType == ZtContentType::Anima) {
            m_out.write<uint8_t>(key.isTimeInherited ? 1 : 0);
        }
        // The names bind by position, so they have to follow the order of the members of ZtPose.
        const auto& [center, scale, skew, rot, trans, color] = key.pose;
        for (const float value : {center.x, center.y, scale.x, scale.y, skew.x, skew.y, rot, trans.x, trans.y}) {
            m_out.write<float>(value);
        }
        for (const float channel : {color.r, color.g, color.b, color.a}) {
            writeShare(channel);
        }
        // No event and an empty event give the same bytes.
        writeString(key.event.value_or(""));
        // Two keys with different content have nothing to blend between, so the first is held
        // until the second, even if it has an interpolation.
        if (key.interps && next && next->content == key.content) {
            writeInterps(key, *next);
        } else {
            writeMode(chr::InterpMode::Hold);
        }
    }

    void writeInterps(const ZtKeyframe& key, const ZtKeyframe& next) {
        // The format cannot hold one channel while others move, unless that one has nowhere to go anyway.
        ZtInterpHolder heldChannels;
        // This holder is the reverse of the key's: it moves only the channels for which the key
        // has no interpolator. If the pose it reaches at the next key is still the key's own,
        // those channels stand still and may be written as linear. A rotation from 0 to 90 without
        // an interpolator fails here; one from 30 to 30 passes.
        heldChannels.setTarget(&next);
        std::vector<const ZtInterp*> interps;
        for (const ZtChannel channel : kChannels) {
            const ZtInterp* interp = key.interps->getInterp(channel);
            heldChannels.setInterp(channel, interp ? nullptr : ZtLinearInterp::Interp());
            interps.push_back(interp ? interp : ZtLinearInterp::Interp());
        }
        if (heldChannels.getPoseAt(static_cast<float>(next.time), key) != key.pose) {
            throw Mistake(m_place, m_context + "every channel that changes between two keys needs an <Interp>");
        }

        // Compared by address. When all channels share one interpolator the short forms below
        // suffice; otherwise one curve is written for each, in the order of kChannels.
        if (std::ranges::count(interps, interps.front()) != std::ssize(interps)) {
            writeMode(chr::InterpMode::SplinePerChannel);
            std::ranges::for_each(interps, [this](const ZtInterp* interp) { writeSpline(interp); });
        } else if (interps.front() == ZtLinearInterp::Interp()) {
            writeMode(chr::InterpMode::Linear);
        } else {
            writeMode(chr::InterpMode::OneSpline);
            writeSpline(interps.front());
        }
    }

    /// The linear interpolator is written as the diagonal.
    void writeSpline(const ZtInterp* interp) {
        const auto* spline = dynamic_cast<const ZtSplineInterp*>(interp);
        for (const Point control :
             {spline ? spline->getFirstControl() : Point{0, 0}, spline ? spline->getSecondControl() : Point{1, 1}}) {
            writeShare(control.x);
            writeShare(control.y);
        }
    }

    void writeMode(chr::InterpMode mode) { m_out.write<uint8_t>(static_cast<uint8_t>(mode)); }
    // Rounded before the check: 0.5 gives 127.5 and is stored as 128, while 1.5 gives 383 and is a
    // mistake.
    void writeShare(float share) { writeWhole<uint8_t>(std::lround(share * 255), "a colour or curve, in 255ths,"); }

    void writeString(std::string_view text) {
        // Counted in bytes, at most 255, with no terminator after the text.
        writeWhole<uint8_t>(std::ssize(text), "the length of a name");
        m_out.writeText(text);
    }

    // Takes a wide integer, so that a value too large for the field arrives whole and is refused
    // instead of being cut off. A length of 70000 in 16 bits gives: in "walk", the length is
    // 70000, not 0 to 65535.
    template <class Integer>
    void writeWhole(std::int64_t value, std::string_view what) {
        constexpr int kLargest = std::numeric_limits<Integer>::max();
        if (value < 0 || value > kLargest) {
            throw Mistake(m_place, fmt::format("{}{} is {}, not 0 to {}", m_context, what, value, kLargest));
        }
        m_out.write<Integer>(static_cast<Integer>(value));
    }

    Place m_place;
    std::string m_context;
    engine::ByteWriter m_out;
};

} // namespace

std::string writeChr(const ZtCharactor& character, const Place& place) {
    return ChrWriter(place).write(character);
}

} // namespace pack
