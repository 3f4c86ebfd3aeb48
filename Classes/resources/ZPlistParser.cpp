#include "Classes/resources/ZPlistParser.h"

#include "Classes/clock/ZThread.h"
#include "Classes/data/Plist.h"
#include "Classes/data/SystemHelpers.h"
#include "Classes/resources/SheetFormat.h"
#include "Classes/resources/ZSourceCache.h"
#include "platform/core/DataView.h"
#include "platform/core/Log.h"
#include "platform/files/ByteReader.h"
#include "platform/files/FileUtils.h"
#include "platform/files/TextValues.h"
#include "platform/render/SpriteFrameCache.h"
#include "platform/scene/Director.h"

#include <cmath>

namespace zolta {
namespace {

using engine::FrameGeometry;

constexpr std::size_t kProgressReports = 20;
constexpr int kNewestXmlFormat = 3;

/// Up to the first zero byte, and never beyond the field.
std::string_view readName(engine::ByteReader& reader, std::size_t at) {
    reader.seek(at);
    const std::string_view field = reader.readText(sheet::kNameSize);
    return field.substr(0, field.find('\0'));
}

std::optional<FrameGeometry> readRecord(engine::ByteReader& reader, std::size_t start, std::int32_t format) {
    if (!ENGINE_CHECK(format >= 0 && format <= sheet::kNewestFormat, "(parseBinary)plist format is not supported.")) {
        return std::nullopt;
    }
    // What is not finite is caught with what is too large, when the frame is made.
    const auto number = [&reader] { return reader.read<float>(); };
    const auto side = [&] { return format == 0 ? static_cast<float>(reader.read<std::int32_t>()) : number(); };
    FrameGeometry geometry;
    reader.seek(start + sheet::kRectAt);
    geometry.rect.origin = {number(), number()};
    geometry.rect.size = {number(), number()};
    geometry.offset = {number(), number()};
    geometry.originalSize = {side(), side()};
    geometry.rotated = format != 0 && reader.read<std::uint8_t>() != 0;
    return geometry;
}

std::optional<FrameGeometry> readEntry(engine::DataView entry, int format) {
    const auto point = [entry](const char* key) { return engine::pointFromString(entry[key].asString()); };
    const auto size = [entry](const char* key) { return engine::sizeFromString(entry[key].asString()); };
    const auto rect = [entry](const char* key) { return engine::rectFromString(entry[key].asString()); };
    const auto number = [entry](const char* key) { return entry[key].asFloat(); };
    const auto side = [entry](const char* key) { return std::fabs(static_cast<float>(entry[key].asInt())); };
    switch (format) {
    case 0: {
        const engine::Size original{side("originalWidth"), side("originalHeight")};
        if (original.width == 0 || original.height == 0) {
            engine::log("warning: the original size of a sprite frame is missing");
        }
        return FrameGeometry{{{number("x"), number("y")}, {number("width"), number("height")}},
                             false,
                             {number("offsetX"), number("offsetY")},
                             original};
    }
    case 1:
    case 2:
        return FrameGeometry{rect("frame"), format == 2 && entry["rotated"].asBool(), point("offset"),
                             size("sourceSize")};
    case kNewestXmlFormat:
        return FrameGeometry{{rect("textureRect").origin, size("spriteSize")},
                             entry["textureRotated"].asBool(),
                             point("spriteOffset"),
                             size("spriteSourceSize")};
    default:
        return std::nullopt;
    }
}

} // namespace

/// What both forms of sheet do with their texture, their frames and the progress report.
class ZPlistParser::FrameMaker {
public:
    FrameMaker(ZPListInfo& info, bool deferTexture, bool keepSheetRect, const SheetProgress& progress)
        : m_info(info), m_deferTexture(deferTexture), m_keepSheetRect(keepSheetRect), m_progress(progress) {}

    void begin(std::string texturePath, std::size_t count) {
        m_info.setTextureFile(engine::make<engine::String>(std::move(texturePath)));
        if (!m_deferTexture && !m_keepSheetRect) {
            m_texture = ZSourceCache::getInstance()->createTextureOnMainThread(m_info.getTextureFile());
        }
        m_count = count;
        m_frames.reserve(count);
        if (m_progress) {
            m_progress(0);
        }
    }

    std::size_t getMadeCount() const { return m_frames.size(); }

    /// Without geometry the frame is registered empty. `done` is the progress to report, in frames.
    void add(std::string_view name, std::optional<FrameGeometry> points, std::size_t done) {
        if (points && !points->isWithinTextureSide()) {
            engine::reportContentMistake("{}: the frame \"{}\" lies beyond any texture; it is left empty",
                                         m_info.getTextureFile() ? m_info.getTextureFile()->getText() : "", name);
            points.reset();
        }
        const auto frame = engine::make<ZSpriteFrame>(m_texture ? std::string_view() : name);
        if (points) {
            if (!m_texture && !m_keepSheetRect) {
                points->rect.origin = {};
            }
            frame->setTexture(m_texture);
            frame->setPixelGeometry(points->scaled(engine::director().getContentScale()));
            frame->setClickRect({{}, points->rect.size});
        }
        engine::spriteFrameCache().addFrame(name, frame);
        m_frames.push_back(frame);
        if (++m_unreported >= m_count / kProgressReports) {
            m_unreported = 0;
            report(static_cast<float>(done) / static_cast<float>(m_count));
        }
    }

    void finish() {
        m_info.setSpriteFrames(std::move(m_frames));
        report(1);
    }

private:
    void report(float share) const {
        if (m_progress) {
            m_progress(share);
            ZThread::sleepWithMilliSeconds(1); // lets the thread that shows the progress run
        }
    }

    ZPListInfo& m_info;
    const bool m_deferTexture;
    const bool m_keepSheetRect;
    const SheetProgress& m_progress;
    engine::Ref<engine::Texture> m_texture;
    std::vector<engine::Ref<ZSpriteFrame>> m_frames;
    std::size_t m_count = 0;
    std::size_t m_unreported = 0;
};

ZPlistParser::ZPlistParser(std::string_view plist) : m_sheetName(std::string(plist) + 'b') {
    engine::FileUtils& files = engine::FileUtils::getInstance();
    if (!pathExists(files.fullPathForFilename(m_sheetName))) {
        m_sheetName = plist;
    }
    if (auto bytes = files.readBytes(m_sheetName)) {
        m_bytes = std::move(*bytes);
    }
}

bool ZPlistParser::isBinary() const {
    return engine::ByteReader(m_bytes).read<std::uint32_t>() == sheet::kMagic;
}

bool ZPlistParser::addSpriteFrames(ZPListInfo* info, bool deferTexture, bool keepSheetRect,
                                   const SheetProgress& progress) {
    FrameMaker maker(*info, deferTexture, keepSheetRect, progress);
    if (!isValid() || !(isBinary() ? parseBinary(maker) : parseDictionary(maker))) {
        engine::reportContentMistake("the sprite sheet {} is {}", m_sheetName, isValid() ? "damaged" : "missing");
        return false;
    }
    maker.finish();
    return true;
}

bool ZPlistParser::parseBinary(FrameMaker& maker) const {
    engine::ByteReader reader(m_bytes);
    reader.seek(sheet::kCountAt);
    const std::size_t count = reader.read<std::uint32_t>(); // a negative one is too large for any file
    reader.seek(sheet::kFormatAt);
    const auto format = reader.read<std::int32_t>();
    const std::string_view textureName = readName(reader, sheet::kTextureNameAt);
    if (!reader.ok() || !reader.canHold(count, sheet::kRecordSize)) {
        return false;
    }
    maker.begin(texturePathFor(textureName), count);
    for (std::size_t index = 0; index < count; ++index) {
        const std::size_t start = sheet::kHeaderSize + index * sheet::kRecordSize;
        const auto geometry = readRecord(reader, start, format);
        maker.add(readName(reader, start + sheet::kFrameNameAt), geometry, index);
    }
    return true;
}

bool ZPlistParser::parseDictionary(FrameMaker& maker) const {
    const engine::Ref<engine::Dictionary> root =
        dictionaryFromPlist({reinterpret_cast<const char*>(m_bytes.data()), m_bytes.size()});
    if (!root) {
        return false;
    }
    const engine::DataView metadata = engine::DataView(root)["metadata"];
    const auto entries = engine::DataView(root)["frames"].members();
    const int format = metadata["format"].asInt();
    ENGINE_CHECK(format >= 0 && format <= kNewestXmlFormat, "(parseDictionary)plist format is not supported.");
    maker.begin(texturePathFor(metadata["textureFileName"].asString()), entries.size());
    for (const auto& [name, entry] : entries) {
        if (!ZSourceCache::getInstance()->findSpriteFrame(name)) {
            maker.add(name, readEntry(entry, format), maker.getMadeCount() + 1);
        }
    }
    return true;
}

std::string ZPlistParser::texturePathFor(std::string_view textureName) const {
    if (textureName.empty()) {
        return m_sheetName.substr(0, m_sheetName.rfind('.')) + ".png";
    }
    return engine::FileUtils::fullPathFromRelativeFile(textureName, m_sheetName);
}

} // namespace zolta
