/// Builds little-endian binary data: the counterpart of ByteReader.
#pragma once

#include "platform/files/FileSystem.h"

#include <algorithm>
#include <array>
#include <bit>
#include <type_traits>

namespace engine {

class ByteWriter {
public:
    /// Name the type at the call, since it fixes the width: `write<std::uint16_t>(count)`.
    template <typename Number>
    requires(std::is_arithmetic_v<Number> &&
             !std::is_same_v<Number, bool>) void write(std::type_identity_t<Number> value) {
        auto raw = std::bit_cast<std::array<std::uint8_t, sizeof(Number)>>(value);
        if constexpr (std::endian::native != std::endian::little) {
            std::reverse(raw.begin(), raw.end());
        }
        writeBytes(raw);
    }

    void writeBytes(std::span<const std::uint8_t> bytes) { m_bytes.insert(m_bytes.end(), bytes.begin(), bytes.end()); }
    /// The characters alone, with neither a length nor a terminator.
    void writeText(std::string_view text) { writeBytes(asBytes(text)); }

    const Bytes& getBytes() const { return m_bytes; }

private:
    Bytes m_bytes;
};

} // namespace engine
