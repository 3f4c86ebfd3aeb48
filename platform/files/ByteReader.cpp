/*
 * All reads pass through `readBytes`, which checks with `canHold` before it moves the position.
 */
#include "platform/files/ByteReader.h"

#include "platform/files/FileSystem.h"

namespace engine {

void ByteReader::fail() {
    m_failed = true;
    // With nothing remaining, later reads fail too.
    m_position = m_bytes.size();
}

bool ByteReader::canHold(std::uint64_t count, std::size_t recordSize) {
    // Dividing avoids the overflow that `count * recordSize` could have: with 10 bytes left and
    // records of 4, 2 fit and 3 fail.
    if (count > getRemaining() / std::max<std::size_t>(recordSize, 1)) {
        fail();
    }
    return ok();
}

std::span<const std::uint8_t> ByteReader::readBytes(std::size_t count) {
    if (!canHold(count, 1)) {
        return {};
    }
    const auto bytes = m_bytes.subspan(m_position, count);
    m_position += count;
    return bytes;
}

std::string_view ByteReader::readText(std::size_t length) {
    return asText(readBytes(length));
}

std::string_view ByteReader::readTerminatedText() {
    // Without a zero byte `find` gives `npos`, a length that cannot fit, so the reader fails.
    const auto text = readText(asText(m_bytes.subspan(m_position)).find('\0'));
    skip(1);
    return text;
}

bool ByteReader::expect(std::string_view signature) {
    if (readText(signature.size()) != signature) {
        fail();
    }
    return ok();
}

void ByteReader::seek(std::size_t position) {
    if (m_failed || position > m_bytes.size()) {
        fail();
        return;
    }
    m_position = position;
}

} // namespace engine
