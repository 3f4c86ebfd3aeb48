/*
 * Computes a table-driven checksum, and lets an object compare its state with the checksum
 * recorded for it.
 */
#include "Classes/app/ZObject.h"

#include "platform/core/Log.h"

#include <array>
#include <cstdlib>

namespace zolta {
namespace {

constexpr std::uint32_t kPolynomial = 0xEDB68323;

constexpr std::array<std::uint32_t, 256> initializeCRCTable() {
    std::array<std::uint32_t, 256> table{};
    for (std::uint32_t index = 0; index < table.size(); ++index) {
        std::uint32_t entry = index;
        for (int bit = 0; bit < 8; ++bit) {
            entry = (entry & 1U) != 0 ? (entry >> 1U) ^ kPolynomial : entry >> 1U;
        }
        table[index] = entry;
    }
    return table;
}

constexpr auto kCRCTable = initializeCRCTable();

} // namespace

std::uint32_t ZObject::CRC32(std::uint32_t crc, std::span<const unsigned char> data) {
    for (const unsigned char byte : data) {
        // The low byte of the running value, mixed with the data byte, picks the table entry,
        // which stands for eight single-bit steps.
        crc = kCRCTable[(byte ^ crc) & 0xFFU] ^ (crc >> 8U);
    }
    return crc;
}

ZObject* ZObject::getSelf() {
    // The base `CRC32()` and a fresh `m_uiCRC` are both 0, so a plain object passes. A class that
    // overrides `CRC32()` must record the new value whenever its state changes.
    if (!ENGINE_CHECK(CRC32() == m_uiCRC, "crc == m_uiCRC")) {
        std::abort();
    }
    return this;
}

} // namespace zolta
