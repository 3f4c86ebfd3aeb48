/*
 * Moves whole files between disk and memory, and cuts text into lines, pieces and numbers. A file
 * is read in one go, and line reading builds on that, so an unreadable file fails the same way in
 * both. The helpers share no state but a counter that keeps the names of drafts apart.
 */
#include "tools/pack/frame/Files.h"

#include <fmt/format.h>

#include <algorithm>
#include <atomic>
#include <charconv>
#include <cmath>
#include <fstream>
#include <sstream>

namespace pack {

std::string readFile(const Path& file) {
    std::ifstream stream(file, std::ios::binary);
    if (!stream) {
        throw Mistake({file}, "cannot be read");
    }
    std::ostringstream bytes;
    bytes << stream.rdbuf();
    return bytes.str();
}

void writeFile(const Path& file, std::string_view bytes) {
    // An error from this call is not the last word: a missing folder makes the draft fail to open,
    // and a successful rename clears `error`.
    std::error_code error;
    std::filesystem::create_directories(file.parent_path(), error);
    static std::atomic<int> draftCount; // two jobs may, by mistake, write one file at the same time
    // The draft lies beside its target, so the rename stays on one file system.
    const Path draft = fmt::format("{}.draft{}", file.string(), draftCount++);
    std::ofstream stream(draft, std::ios::binary);
    stream.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // Closing flushes the last bytes, so a full disk shows up in `stream` before the rename.
    stream.close();
    if (stream) {
        std::filesystem::rename(draft, file, error);
    }
    if (!stream || error) {
        std::filesystem::remove(draft, error);
        throw Mistake({file}, "cannot be written");
    }
}

std::vector<SourceLine> readLines(const Path& file) {
    std::vector<SourceLine> lines;
    std::istringstream stream(readFile(file));
    std::string text;
    // Skipped lines count too: of the lines "# a", "" and "b", only "b" is kept, with number 3.
    for (int number = 1; std::getline(stream, text); ++number) {
        if (text.ends_with('\r')) {
            text.pop_back();
        }
        // Only a '#' in the first column makes a comment. The text is kept untrimmed, so trailing
        // tabs survive for split().
        if (!trim(text).empty() && !text.starts_with('#')) {
            lines.push_back({{file, number}, text});
        }
    }
    return lines;
}

std::string_view trim(std::string_view text) {
    constexpr std::string_view kSpace = " \t\r\n";
    const size_t first = text.find_first_not_of(kSpace);
    if (first == std::string_view::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(kSpace) - first + 1);
}

std::vector<std::string> split(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    for (size_t start = 0; start <= text.size();) {
        // With no separator left, the piece runs to the end. "a,,b" gives "a", "" and "b", and an
        // empty text gives one empty piece.
        const size_t end = std::min(text.find(separator, start), text.size());
        pieces.emplace_back(trim(text.substr(start, end - start)));
        start = end + 1;
    }
    return pieces;
}

std::vector<std::string> splitWords(std::string_view text) {
    std::vector<std::string> words;
    std::istringstream stream{std::string(text)};
    for (std::string word; stream >> word;) {
        words.push_back(word);
    }
    return words;
}

double parseNumber(std::string_view text, const Place& place) {
    double number = 0;
    const char* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, number);
    // The whole text must be used up, so "1.5px" fails. std::from_chars accepts "inf" and "nan",
    // which the last test turns away.
    if (result.ec != std::errc() || result.ptr != end || !std::isfinite(number)) {
        throw Mistake(place, fmt::format("\"{}\" is not a number", text));
    }
    return number;
}

std::string escapeXml(std::string_view text) {
    std::string escaped;
    for (const char character : text) {
        switch (character) {
        case '&':
            escaped += "&amp;";
            break;
        case '<':
            escaped += "&lt;";
            break;
        case '>':
            escaped += "&gt;";
            break;
        case '"':
            escaped += "&quot;";
            break;
        default:
            escaped += character;
        }
    }
    return escaped;
}

} // namespace pack
