/// Hands out the blank-separated tokens of a table file. A token that is a key of "LocalConfig.plist" comes out as that
/// key's text, which is how texts with blanks reach the tables.
#pragma once

#include <span>
#include <string>
#include <string_view>

namespace game {

/// Descrambles in place, with the masks of the settings "tables.firstMask" and "tables.secondMask".
void decodeConfig(std::span<char> bytes);

class ZTextReader {
public:
    /// Reads and descrambles a resource. One that is missing is a content mistake and has no tokens.
    explicit ZTextReader(std::string_view path);
    /// Reads plain bytes, which must outlive the reader.
    ZTextReader(const char* data, std::size_t length);
    ZTextReader(const ZTextReader&) = delete;
    ZTextReader& operator=(const ZTextReader&) = delete;

    bool haveNext();
    /// False, with `token` left alone, when none remains.
    bool getNext(std::string& token);

    /// All that has not been read, without a byte-order mark.
    std::string_view getRest() const { return m_rest; }

private:
    std::string m_buffer;
    std::string_view m_rest;
};

} // namespace game
