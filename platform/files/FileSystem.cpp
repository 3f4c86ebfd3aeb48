/*
 * Reads whole files into memory, and writes them to a temporary file that is then renamed over the
 * target. Both readers share one template that sizes its buffer before reading and accepts nothing
 * short of that size.
 */
#include "platform/files/FileSystem.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace engine {
namespace {

template <typename Container>
std::optional<Container> readWhole(const std::string& path) {
    if (!isRegularFile(path)) {
        return std::nullopt;
    }
    // Opening at the end lets `tellg` give the size; it gives -1 when the file did not open.
    std::ifstream file(path, std::ios::binary | std::ios::ate);
    const std::streamoff size = file.tellg();
    if (size < 0) {
        return std::nullopt;
    }
    Container content(static_cast<std::size_t>(size), 0);
    if (!file.seekg(0).read(reinterpret_cast<char*>(content.data()), size)) {
        return std::nullopt;
    }
    return content;
}

// One `write` may take only part of the content, so the loop goes on with the rest. A signal that
// interrupts it (EINTR) is a reason to try again, not a failure.
bool writeAll(int descriptor, std::span<const std::uint8_t> content) {
    while (!content.empty()) {
        const ssize_t written = ::write(descriptor, content.data(), content.size());
        if (written > 0) {
            content = content.subspan(static_cast<std::size_t>(written));
        } else if (written == 0 || errno != EINTR) {
            return false;
        }
    }
    return true;
}

} // namespace

bool isRegularFile(const std::string& path) {
    std::error_code error;
    // System calls end a path at the first NUL, so "a.txt\0.png" would otherwise test "a.txt". The
    // overload with an error code returns false where the other would throw.
    return path.find('\0') == std::string::npos && std::filesystem::is_regular_file(path, error);
}

std::optional<Bytes> readFileBytes(const std::string& path) {
    return readWhole<Bytes>(path);
}

std::optional<std::string> readFileText(const std::string& path) {
    return readWhole<std::string>(path);
}

bool writeFileAtomically(const std::string& path, std::span<const std::uint8_t> content) {
    std::error_code ignored; // A folder that could not be made shows when the file is opened.
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ignored);

    // `mkstemp` overwrites the six X in place, so this string then holds the real name. The file
    // lies beside the target because a rename cannot cross file systems.
    std::string temporary = path + ".XXXXXX";
    const int descriptor = ::mkstemp(temporary.data());
    if (descriptor < 0) {
        return false;
    }
    // The content must reach the disk before the rename, or a crash could leave the new name on
    // incomplete data.
    const bool written = writeAll(descriptor, content) && ::fsync(descriptor) == 0;
    const bool closed = ::close(descriptor) == 0;
    if (written && closed && std::rename(temporary.c_str(), path.c_str()) == 0) {
        return true;
    }
    ::unlink(temporary.c_str());
    return false;
}

bool writeFileAtomically(const std::string& path, std::string_view content) {
    return writeFileAtomically(path, asBytes(content));
}

} // namespace engine
