/// Reading and writing files, and taking text apart; failures are thrown as a Mistake.
#pragma once

#include "tools/pack/frame/Mistake.h"

#include <string>
#include <string_view>
#include <vector>

namespace pack {

std::string readFile(const Path& file);

/// Makes the folders on the way. A running game never sees half a file.
void writeFile(const Path& file, std::string_view bytes);

struct SourceLine {
    Place place;
    std::string text;
};

/// The lines of a text file, without the blank ones and the comments (those that begin with '#').
std::vector<SourceLine> readLines(const Path& file);

std::string_view trim(std::string_view text);

/// The pieces between the separators, each trimmed; empty pieces are kept.
std::vector<std::string> split(std::string_view text, char separator);

/// The pieces between runs of white space.
std::vector<std::string> splitWords(std::string_view text);

double parseNumber(std::string_view text, const Place& place);

std::string escapeXml(std::string_view text);

} // namespace pack
