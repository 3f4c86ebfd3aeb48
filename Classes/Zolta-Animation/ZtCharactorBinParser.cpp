/*
 * Reads a character from its binary form. parseData compares the magic, ignoring case, and hands
 * the rest to a reader that takes a version byte, the sheet names, and then animations, layers and
 * keys, nested in that order. Fields have no markers, so each must be read in exactly the order of
 * the file. A failed read is noticed by the loops and at the end, and then the whole character is
 * dropped.
 */
#include "Classes/Zolta-Animation/ChrFormat.h"
#include "Classes/Zolta-Animation/ZtCharactorParser.h"
#include "Classes/Zolta-Animation/ZtHelpers.h"
#include "platform/core/Log.h"
#include "platform/files/ByteReader.h"
#include "platform/files/FileSystem.h"

namespace zolta_animation {
namespace {

using engine::make;
using engine::Ref;
using std::uint16_t;
using std::uint8_t;

/// Reads what follows the magic. Objects are made record by record, so a count alone allocates nothing.
class ZtBinaryReader {
public:
    // The version is read through m_in, so m_in has to stay declared before m_version.
    explicit ZtBinaryReader(std::string_view data) : m_in(engine::asBytes(data)), m_version(m_in.read<uint8_t>()) {}

    Ref<ZtCharactor> readCharactor() {
        auto charactor = make<ZtCharactor>();
        readEach<uint8_t>([&] { charactor->addPList(afterLastBackslash(readString())); });
        readEach<uint16_t>([&] { readAnimation(*charactor); });
        return m_in.ok() ? charactor : nullptr;
    }

private:
    template <class Count, class Read>
    void readEach(const Read& readRecord) {
        // Stops at the first failure: a count of 65535 in a file that ends early does not run
        // 65535 times.
        for (int left = m_in.read<Count>(); left > 0 && m_in.ok(); --left) {
            readRecord();
        }
    }

    void readAnimation(ZtCharactor& charactor) {
        const std::string_view name = readString();
        // After a failed read the name means nothing, so it is not reported. A real duplicate is
        // logged, and the later animation replaces the earlier.
        if (m_in.ok() && charactor.getAnimas().contains(name)) {
            engine::log("Duplicated animation id : {}", name);
        }
        ZtAnimation& animation = charactor.setAnima(name, make<ZtAnimation>(readTime()));
        readEach<uint8_t>([&] { readLayer(animation); });
    }

    void readLayer(ZtAnimation& animation) {
        ZtLayer& layer = animation.appendLayer(make<ZtLayer>(readString()));
        readEach<uint16_t>([&] { readKeyFrame(layer.addKey()); });
    }

    void readKeyFrame(ZtKeyframe& key) {
        key.contentType = static_cast<ZtContentType>(m_in.read<uint8_t>());
        // An empty key has just a time after its type. Any other type value is read in the full
        // layout, with one more byte for Anima.
        if (key.contentType == ZtContentType::Null) {
            key.time = readTime();
            return;
        }
        key.content = readString();
        key.time = readTime();
        if (key.contentType == ZtContentType::Anima) {
            key.isTimeInherited = m_in.read<uint8_t>() != 0;
        }
        // Braces make the reads run from left to right, which arguments in parentheses would not.
        // That is nine floats and four colour bytes, 40 bytes in all.
        key.pose = {readPoint(), readPoint(), readPoint(), readFloat(), readPoint(), readColor()};
        // Skipped by a length that depends on the version; otherwise the event would be read from
        // the wrong place.
        m_in.skip(chr::getReservedBytes(m_version));
        if (const std::string_view event = readString(); !event.empty()) {
            key.event = event;
        }
        key.interps = readInterps();
    }

    std::optional<ZtInterpHolder> readInterps() {
        switch (static_cast<chr::InterpMode>(m_in.read<uint8_t>())) {
        case chr::InterpMode::Linear:
            return ZtInterpHolder(ZtLinearInterp::Interp());
        case chr::InterpMode::OneSpline:
            return ZtInterpHolder(readSpline());
        case chr::InterpMode::SplinePerChannel: {
            ZtInterpHolder holder;
            // The order of kChannels is part of the format, as the splines carry no channel of
            // their own.
            for (const ZtChannel channel : kChannels) {
                holder.setInterp(channel, readSpline());
            }
            return holder;
        }
        default:
            // An unknown mode is not a failure: the key is left without interpolation, and no
            // further bytes are taken for it.
            return std::nullopt;
        }
    }

    ZtInterp* readSpline() {
        std::array<float, 4> values{};
        for (float& value : values) {
            // Versions without float splines store each value in a byte, as a fraction of 255: 51
            // becomes 0.2 and 255 becomes 1.
            value = chr::hasFloatSplines(m_version) ? readFloat() : static_cast<float>(m_in.read<uint8_t>()) / 255;
        }
        return ZtSplineInterp::interp(values[0], values[1], values[2], values[3]);
    }

    // A NaN or an infinity fails the whole file, so neither can reach a pose or a spline.
    float readFloat() {
        const auto value = m_in.read<float>();
        if (!std::isfinite(value)) {
            m_in.fail();
            return 0;
        }
        return value;
    }

    int readTime() { return chr::hasNarrowTimes(m_version) ? m_in.read<uint8_t>() : m_in.read<uint16_t>(); }
    // The length byte comes first, so a text has at most 255 bytes.
    std::string_view readString() { return m_in.readText(m_in.read<uint8_t>()); }
    engine::Point readPoint() { return {readFloat(), readFloat()}; }
    Color4F readColor() {
        return fromBytes({m_in.read<uint8_t>(), m_in.read<uint8_t>(), m_in.read<uint8_t>(), m_in.read<uint8_t>()});
    }

    engine::ByteReader m_in;
    int m_version;
};

} // namespace

Ref<ZtCharactor> ZtCharactorBinParser::parseData(std::string_view data, std::string_view path) const {
    // Only data that starts with the magic gets past this, so the substr below can't start beyond
    // the end. Other data gives null without a report, unlike a damaged file.
    if (!equalsIgnoringCase(data.substr(0, chr::kMagic.size()), chr::kMagic)) {
        return nullptr;
    }
    Ref<ZtCharactor> charactor = ZtBinaryReader(data.substr(chr::kMagic.size())).readCharactor();
    if (!charactor) {
        engine::reportContentMistake("the character file \"{}\" is cut short or damaged", path);
    }
    return charactor;
}

} // namespace zolta_animation
