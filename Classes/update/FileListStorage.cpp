// The local list's file: length-prefixed texts and 32-bit numbers, little-endian, under DES.
#include "Classes/update/FileList.h"

#include "Classes/crypt/CryptFunctions.h"
#include "platform/core/Log.h"
#include "platform/files/ByteReader.h"
#include "platform/files/ByteWriter.h"
#include "platform/files/FileSystem.h"

#include <filesystem>
#include <limits>

namespace zolta {
namespace {

using FileInfo = FileList::FileInfo;

/// A record is these texts, in this order, then `size` and `critic`.
constexpr std::array kRecordTexts = {&FileInfo::name, &FileInfo::localPath, &FileInfo::url,
                                     &FileInfo::md51, &FileInfo::md52,      &FileInfo::ver};
constexpr std::size_t kSmallestRecord = (kRecordTexts.size() + 2) * sizeof(std::uint32_t);
constexpr std::size_t kRoomForPadding = 8;

void writeString(engine::ByteWriter& writer, std::string_view text) {
    writer.write<std::uint32_t>(static_cast<std::uint32_t>(text.size()));
    writer.writeText(text);
}

std::string_view readString(engine::ByteReader& reader) {
    return reader.readText(reader.read<std::uint32_t>());
}

std::optional<engine::Bytes> applyCipher(decltype(&CryptFunctions::encrypt) direction, const engine::Bytes& input) {
    if (input.size() > std::numeric_limits<int>::max() - kRoomForPadding) {
        return std::nullopt;
    }
    const auto cipher = CryptFunctions::createCrypt(CRYPT_METHOD::DesEcb);
    engine::Bytes output(input.size() + kRoomForPadding);
    auto length = static_cast<int>(output.size());
    if (!std::invoke(direction, cipher, input.data(), static_cast<int>(input.size()), output.data(), &length)) {
        return std::nullopt;
    }
    output.resize(static_cast<std::size_t>(length));
    return output;
}

} // namespace

bool FileList::save(const std::string& path) const {
    engine::ByteWriter writer;
    writeString(writer, kFormatVersion);
    writeString(writer, m_sversion);
    writeString(writer, m_cversion);
    writeString(writer, m_url);
    writer.write<std::uint32_t>(static_cast<std::uint32_t>(m_files.size()));
    for (const auto& [name, info] : m_files) {
        for (const auto text : kRecordTexts) {
            writeString(writer, info.*text);
        }
        writer.write<std::int32_t>(info.size);
        writer.write<std::int32_t>(info.critic);
    }
    const auto encrypted = applyCipher(&CryptFunctions::encrypt, writer.getBytes());
    return encrypted && engine::writeFileAtomically(path, *encrypted);
}

bool FileList::load(const std::string& path, const ListLimits& limits) {
    std::error_code error;
    if (const auto bytes = std::filesystem::file_size(path, error); !error && bytes > std::uint64_t(limits.bytes)) {
        engine::logError("FileList::load {} holds {} bytes, more than the {} that a list may", path, bytes,
                         limits.bytes);
        return false;
    }
    const auto encrypted = engine::readFileBytes(path);
    const auto plain = encrypted ? applyCipher(&CryptFunctions::decrypt, *encrypted) : std::nullopt;
    if (!plain) {
        return false;
    }
    engine::ByteReader reader(*plain);
    if (readString(reader) != kFormatVersion) {
        return false;
    }
    FileList loaded = *this;
    loaded.m_path = path;
    loaded.m_sversion = readString(reader);
    loaded.m_cversion = readString(reader);
    loaded.m_url = readString(reader);
    const std::size_t count = reader.readCount<std::uint32_t>(kSmallestRecord);
    if (count > limits.entries) {
        engine::logError("FileList::load {} holds {} entries, more than the {} that a list may", path, count,
                         limits.entries);
        return false;
    }
    for (std::size_t left = count; left > 0 && reader.ok(); --left) {
        FileInfo info;
        for (const auto text : kRecordTexts) {
            info.*text = readString(reader);
        }
        info.size = reader.read<std::int32_t>();
        info.critic = reader.read<std::int32_t>();
        loaded.setFileInfo(info.name, info);
    }
    if (!reader.ok()) {
        engine::logError("FileList::load {} is cut short", path);
        return false;
    }
    *this = std::move(loaded);
    return true;
}

} // namespace zolta
