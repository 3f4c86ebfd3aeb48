/// A bounds-checked cursor for binary formats.
#pragma once

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <span>
#include <string_view>
#include <type_traits>

namespace engine {

/// Failure is sticky: once a read has run past the end, every read gives zero or nothing and `ok()` is false. A parser
/// therefore reads a whole record and tests once. The bytes must outlive the reader and the views it hands out.
class ByteReader {
public:
    explicit ByteReader(std::span<const std::uint8_t> bytes, std::endian order = std::endian::little)
        : m_bytes(bytes), m_order(order) {}

    bool ok() const { return !m_failed; }
    /// Lets a parser report content that makes no sense in the same way as content that is cut.
    void fail();

    std::size_t getPosition() const { return m_position; }
    std::size_t getRemaining() const { return m_bytes.size() - m_position; }
    bool isAtEnd() const { return getRemaining() == 0; }

    /// An integer or floating-point number in the reader's byte order: `read<std::uint16_t>()`.
    template <typename Number>
    requires(std::is_arithmetic_v<Number> && !std::is_same_v<Number, bool>) Number read() {
        std::array<std::uint8_t, sizeof(Number)> raw{};
        const auto bytes = readBytes(raw.size());
        std::copy(bytes.begin(), bytes.end(), raw.begin());
        if (m_order != std::endian::native) {
            std::reverse(raw.begin(), raw.end());
        }
        return std::bit_cast<Number>(raw);
    }

    /// A count of records that take at least `recordSize` bytes each. One that is negative, or more than the remaining
    /// bytes could hold, fails and gives 0; so the result is safe to reserve memory for.
    template <typename Integer>
    std::size_t readCount(std::size_t recordSize = 1) {
        const auto count = static_cast<std::uint64_t>(read<Integer>());
        return canHold(count, recordSize) ? static_cast<std::size_t>(count) : 0;
    }

    /// Whether `count` records of `recordSize` bytes can still follow; fails if not.
    bool canHold(std::uint64_t count, std::size_t recordSize);

    std::span<const std::uint8_t> readBytes(std::size_t count);
    std::string_view readText(std::size_t length);
    /// A text up to a zero byte, which is consumed.
    std::string_view readTerminatedText();
    /// Consumes a signature; fails when the bytes differ from it.
    bool expect(std::string_view signature);

    void skip(std::size_t count) { readBytes(count); }
    void seek(std::size_t position);

private:
    std::span<const std::uint8_t> m_bytes;
    std::endian m_order;
    std::size_t m_position = 0;
    bool m_failed = false;
};

} // namespace engine
