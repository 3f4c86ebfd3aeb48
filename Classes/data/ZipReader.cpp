/*
 * Each `next` moves minizip's cursor by one entry and caches that entry's name and size;
 * `extractTo` then streams the entry under the cursor. So a `next` that returned true has to come
 * before each `extractTo`.
 */
#include "Classes/data/ZipReader.h"

#include <minizip/unzip.h>

#include <array>
#include <fstream>

namespace zolta {

void ZipReader::Closer::operator()(void* archive) const {
    unzClose(archive);
}

ZipReader::ZipReader(const std::string& path) : m_archive(unzOpen64(path.c_str())) {}

// An archive that did not open gives 0 too, so `next` then ends the walk without marking damage.
std::uint64_t ZipReader::getEntryCount() const {
    unz_global_info64 info{};
    return unzGetGlobalInfo64(m_archive.get(), &info) == UNZ_OK ? info.number_entry : 0;
}

bool ZipReader::next() {
    if (m_isDamaged || m_entriesSeen == getEntryCount()) {
        return false;
    }
    // With two entries the counter picks the first file at 0 and the next file at 1, and the test
    // above stops at 2.
    const int result = m_entriesSeen++ == 0 ? unzGoToFirstFile(m_archive.get()) : unzGoToNextFile(m_archive.get());
    m_isDamaged = result != UNZ_OK || !readEntryInfo();
    return !m_isDamaged;
}

bool ZipReader::readEntryInfo() {
    unz_file_info64 info{};
    // Runs twice: the first read yields the name's length, the second fills `m_name` once it has
    // that length.
    const auto read = [&] {
        return unzGetCurrentFileInfo64(m_archive.get(), &info, m_name.data(), m_name.size(), nullptr, 0, nullptr, 0) ==
               UNZ_OK;
    };
    if (!read()) {
        return false;
    }
    m_size = info.uncompressed_size;
    m_name.resize(info.size_filename); // A 16-bit field.
    if (!read()) {
        return false;
    }
    // The system ends a path at a zero byte, so whoever checks the name must see it end there too.
    m_name.resize(std::min(m_name.size(), m_name.find('\0')));
    return true;
}

ZipReader::Result ZipReader::extractTo(const std::string& path) {
    if (unzOpenCurrentFile(m_archive.get()) != UNZ_OK) {
        return Result::Unreadable;
    }
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    std::array<char, std::size_t{64} * 1024> buffer;
    std::uint64_t total = 0;
    int count = 0;
    while (file && (count = unzReadCurrentFile(m_archive.get(), buffer.data(), buffer.size())) > 0) {
        file.write(buffer.data(), count);
        total += static_cast<std::uint64_t>(count);
    }
    // Closing flushes the buffer, so a failed last write shows in the test of `file` below.
    file.close();
    // minizip reports a wrong checksum here, and only when the entry was read to its end.
    const bool isChecksumRight = unzCloseCurrentFile(m_archive.get()) == UNZ_OK;

    if (!file) {
        return Result::Unwritable;
    }
    if (count == 0 && total != m_size) {
        return Result::WrongSize;
    }
    return count == 0 && isChecksumRight ? Result::Extracted : Result::Unreadable;
}

} // namespace zolta
