/*
 * Builds the archive in one pass with two buffers: entries go straight to the output, while their
 * directory lines collect apart and are appended at the end, followed by the closing record.
 */
#include "tests/support/ZipWriter.h"

#include "platform/files/ByteWriter.h"

#include <zlib.h>

namespace test {
namespace {

constexpr std::uint16_t kZipVersion = 20;

// Keeps the low 16 bits, so names and entry counts have to stay below 65536.
void write16(engine::ByteWriter& out, std::size_t value) {
    out.write<std::uint16_t>(static_cast<std::uint16_t>(value));
}

void write32(engine::ByteWriter& out, std::size_t value) {
    out.write<std::uint32_t>(static_cast<std::uint32_t>(value));
}

/// The fields that an entry's own header and its line in the directory share.
void writeDescription(engine::ByteWriter& out, const ZipEntry& entry) {
    write16(out, kZipVersion);
    // Four fields of two bytes each; method 0 means stored.
    out.write<std::uint64_t>(0); // flags, method, time, date
    write32(out, crc32_z(0, engine::asBytes(entry.content).data(), entry.content.size()));
    write32(out, entry.content.size());
    // Only the uncompressed size can lie. Five bytes with a claim of 1000 are written as 5 and
    // 1000, in both headers.
    write32(out, entry.claimedSize.value_or(entry.content.size()));
    write16(out, entry.name.size());
    write16(out, 0); // extra field
}

} // namespace

std::string makeZip(const std::vector<ZipEntry>& entries) {
    engine::ByteWriter out;
    engine::ByteWriter directory;
    for (const ZipEntry& entry : entries) {
        directory.writeText("PK\1\2");
        write16(directory, kZipVersion);
        writeDescription(directory, entry);
        directory.writeBytes(engine::Bytes(10)); // comment, disk, attributes
        // Taken before the entry is written, so it is where the entry's header will start. After a
        // first entry "a" holding "hello", the second starts at 30 + 1 + 5 = 36.
        write32(directory, out.getBytes().size());
        directory.writeText(entry.name);

        out.writeText("PK\3\4");
        writeDescription(out, entry);
        out.writeText(entry.name);
        out.writeText(entry.content);
    }
    const std::size_t directoryOffset = out.getBytes().size();
    out.writeBytes(directory.getBytes());
    out.writeText("PK\5\6");
    write32(out, 0); // disks
    write16(out, entries.size());
    // The count appears twice, for this disk and for the whole archive.
    write16(out, entries.size());
    write32(out, directory.getBytes().size());
    write32(out, directoryOffset);
    write16(out, 0); // comment
    return std::string(engine::asText(out.getBytes()));
}

} // namespace test
