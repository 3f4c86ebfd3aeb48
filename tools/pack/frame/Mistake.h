/// A mistake in the sources of the content, with the place where it stands.
#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>

namespace pack {

using Path = std::filesystem::path;

struct Place {
    Path file;
    int line = 0; ///< From 1; 0 when the file as a whole is meant.

    /// "file:line", the form that editors jump to.
    std::string toString() const { return line > 0 ? file.string() + ':' + std::to_string(line) : file.string(); }
};

/// Thrown while planning or running a job. The other jobs go on, so one run reports all that is wrong.
class Mistake : public std::runtime_error {
public:
    Mistake(const Place& place, std::string_view message)
        : std::runtime_error(place.toString() + ": error: " + std::string(message)) {}
    Mistake(const Path& file, int line, std::string_view message) : Mistake(Place{file, line}, message) {}
};

} // namespace pack
