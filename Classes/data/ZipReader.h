/// Walks the entries of a zip archive and streams them to files.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace zolta {

class ZipReader {
public:
    enum class Result { Extracted, WrongSize, Unreadable, Unwritable };

    explicit ZipReader(const std::string& path);

    bool isOpen() const { return m_archive != nullptr; }
    /// As the archive claims it.
    std::uint64_t getEntryCount() const;

    /// Moves to the next entry, at first to the first one. False at the end, and at damage (see `isDamaged`).
    bool next();
    /// Whether the walk ended because the archive's directory could not be read.
    bool isDamaged() const { return m_isDamaged; }

    /// The current entry's name. It comes from outside: check it before it becomes part of a path.
    const std::string& getName() const { return m_name; }
    /// Writes the current entry, checking its size and checksum. A failure may leave part of it in the file.
    Result extractTo(const std::string& path);

private:
    struct Closer {
        void operator()(void* archive) const;
    };

    bool readEntryInfo();

    std::unique_ptr<void, Closer> m_archive;
    std::uint64_t m_entriesSeen = 0;
    bool m_isDamaged = false;
    std::string m_name;
    std::uint64_t m_size = 0;
};

} // namespace zolta
