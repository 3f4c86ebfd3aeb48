/// Reads one sprite sheet, binary or XML, into frames that it registers with the engine's frame cache.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace zolta {

class ZPListInfo;

/// Told how far a sheet has been read, from 0 to 1.
using SheetProgress = std::function<void(float)>;

class ZPlistParser {
public:
    /// Prefers the binary sheet, whose name is `plist` followed by "b".
    explicit ZPlistParser(std::string_view plist);

    bool isValid() const { return !m_bytes.empty(); }
    bool isBinary() const;
    bool isXML() const { return !isBinary(); }

    /// The sheet's texture is loaded only when both flags are off. A frame without a texture names a picture file of
    /// its own name, and moves to that picture's origin unless `keepSheetRect` is set. False, with a content mistake
    /// and `info` untouched, when the file is missing, cut or garbled.
    bool addSpriteFrames(ZPListInfo* info, bool deferTexture, bool keepSheetRect, const SheetProgress& progress = {});

private:
    class FrameMaker;

    bool parseBinary(FrameMaker& maker) const;
    bool parseDictionary(FrameMaker& maker) const;
    std::string texturePathFor(std::string_view textureName) const;

    std::string m_sheetName;
    std::vector<std::uint8_t> m_bytes;
};

} // namespace zolta
