/// Something wrong in what the user supplied: a flag, a reply file, a play script.
#pragma once

#include <stdexcept>
#include <string>

namespace desktop {

struct SourcePlace {
    std::string file;
    int line = 1;

    std::string toString() const { return file + ":" + std::to_string(line); }
};

/// `what()` is ready to be shown.
class Mistake : public std::runtime_error {
public:
    explicit Mistake(const std::string& message) : std::runtime_error(message) {}
    Mistake(const SourcePlace& place, const std::string& message) : Mistake(place.toString() + ": " + message) {}
};

} // namespace desktop
