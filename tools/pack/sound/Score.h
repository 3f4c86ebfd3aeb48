/// A tune or a sound effect, written as a few lines of notes (docs/sample-content.md has the syntax).
#pragma once

#include "tools/pack/frame/Mistake.h"

#include <string>
#include <vector>

namespace pack {

struct Instrument;

struct Note {
    const Instrument* instrument = nullptr;
    double start = 0; ///< In seconds.
    double length = 0;
    double volume = 0;
    double pitch = 0; ///< In hertz, at its start.
    double endPitch = 0;
};

struct Score {
    Place place;
    std::string name;
    bool loops = false;
    double length = 0; ///< To the end of its longest voice, in seconds.
    std::vector<Note> notes;
    std::string source; ///< The lines it was read from.
};

std::vector<Score> readScores(const Path& file);

} // namespace pack
