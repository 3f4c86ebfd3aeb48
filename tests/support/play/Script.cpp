/*
 * Turns script text into steps and splits a step into words. `read` joins lines until the brackets
 * balance and hands each step to `add`, which stores it, collects its flags or reads an included
 * file through `read` again. All files fill the same `Script`, so steps keep the order in which
 * the includes are met. `Words` and the quoting functions share `findUnquoted`, so that blanks,
 * brackets and "#" inside quotes have no special meaning.
 */
#include "tests/support/play/Script.h"

#include "platform/files/FileSystem.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>
#include <filesystem>
#include <sstream>
#include <utility>

namespace test::playing {
namespace {

namespace fs = std::filesystem;
using desktop::Mistake;
using desktop::SourcePlace;

constexpr std::string_view kBlanks = " \t\r\n";
constexpr std::size_t kNone = std::string_view::npos;
constexpr std::size_t kMaxIncludeDepth = 16;

std::string_view trimmed(std::string_view text) {
    const std::size_t first = text.find_first_not_of(kBlanks);
    return first == kNone ? std::string_view() : text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

/// A "#" opens a comment only at the start of a word: inside one it marks a tag.
std::string_view withoutComment(std::string_view line) {
    std::size_t hash = findUnquoted(line, "#");
    // In "tap buy#7 # now" the first "#" follows a letter and is skipped, the second follows a
    // blank and cuts the line.
    while (hash != kNone && hash > 0 && kBlanks.find(line[hash - 1]) == kNone) {
        hash = findUnquoted(line, "#", hash + 1);
    }
    return line.substr(0, hash);
}

// Counts how many brackets stay open, negative when more close than open. The kinds are not
// matched against each other.
int countOpenBrackets(std::string_view text) {
    int open = 0;
    for (std::size_t at = findUnquoted(text, "{[]}"); at != kNone; at = findUnquoted(text, "{[]}", at + 1)) {
        open += text[at] == '{' || text[at] == '[' ? 1 : -1;
    }
    return open;
}

// Declared ahead because `add` and `read` call each other.
void read(Script& script, std::string_view text, SourcePlace place, const fs::path& folder,
          const std::vector<SourcePlace>& includedFrom);

void add(Script& script, Step step, const fs::path& folder) {
    Words words(step.text);
    if (words.takeIf("flags")) {
        // Steps from included files count too, so flags after an include that brought steps are
        // refused.
        if (!script.steps.empty()) {
            throw Mistake(step.place, "flags must stand before the first step");
        }
        while (!words.isAtEnd()) {
            const std::string word = unquote(words.take("flag"));
            // Such a path is relative to the script's folder: "./pics" in a script in "plays"
            // becomes "plays/./pics". Only a word that begins this way is changed.
            const bool isRelativePath = word.starts_with("./") || word.starts_with("../");
            script.flags.push_back(isRelativePath ? (folder / word).string() : word);
        }
    } else if (words.takeIf("include")) {
        const std::string path = (folder / unquote(words.takeRest())).lexically_normal();
        const auto text = engine::readFileText(path);
        // Each include adds one place to `includedFrom`, so a file that is 16 includes deep cannot
        // include another. This is what ends a cycle.
        if (!text || step.includedFrom.size() == kMaxIncludeDepth) {
            throw Mistake(step.place, text ? path + " ends up including itself" : "cannot read " + path);
        }
        // Goes to the front, so the nearest including line comes first.
        step.includedFrom.insert(step.includedFrom.begin(), step.place);
        read(script, *text, {path}, fs::path(path).parent_path(), step.includedFrom);
    } else if (!words.isAtEnd()) {
        // `words` views `step.text`, so the step may be moved only once the words are no longer
        // read. Blank and comment lines end here without a step.
        script.steps.push_back(std::move(step));
    }
}

void read(Script& script, std::string_view text, SourcePlace place, const fs::path& folder,
          const std::vector<SourcePlace>& includedFrom) {
    std::istringstream lines{std::string(text)};
    for (std::string line; std::getline(lines, line); ++place.line) {
        Step step{std::string(trimmed(withoutComment(line))), place, includedFrom};
        // The step keeps the place of its first line. For "{", "[1," and "]}" the count goes 1, 2,
        // 0, and the third line ends the step. Quotes are not carried from one line to the next.
        for (int open = countOpenBrackets(step.text); open > 0; open += countOpenBrackets(withoutComment(line))) {
            if (!std::getline(lines, line)) {
                throw Mistake(step.place, "a bracket is never closed");
            }
            ++place.line;
            step.text += '\n';
            step.text += withoutComment(line);
        }
        add(script, std::move(step), folder);
    }
}

template <class Number>
Number toNumber(const std::string& word, std::string_view what) {
    Number number{};
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), number);
    // The whole word must be used up, so "12px" is refused, as is "3.5" for an int. `from_chars`
    // accepts "nan", and the negated comparison rejects it because every comparison with NaN is
    // false.
    if (error != std::errc() || end != word.data() + word.size() || !(std::abs(static_cast<double>(number)) < 1e9)) {
        throw Mistake(fmt::format("{} should be a number, not {}", what, word));
    }
    return number;
}

} // namespace

Script Script::fromFile(const std::string& path) {
    const auto text = engine::readFileText(path);
    if (!text) {
        throw Mistake("cannot read " + path);
    }
    return fromText(*text, {path}, fs::path(path).parent_path());
}

Script Script::fromText(std::string_view text, const SourcePlace& start, const std::string& folder) {
    Script script;
    read(script, text, start, folder, {});
    return script;
}

// Only a view is kept, so the text must outlive the `Words`.
Words::Words(std::string_view text) : m_rest(trimmed(text)) {}

std::string Words::take(std::string_view what) {
    if (isAtEnd()) {
        throw Mistake(fmt::format("{} is missing", what));
    }
    // A quoted part may hold blanks: `"Big shop" 2` yields `"Big shop"` with its quotes, which
    // `unquote` removes.
    std::string word(m_rest.substr(0, findUnquoted(m_rest, kBlanks)));
    m_rest = trimmed(m_rest.substr(word.size()));
    return word;
}

bool Words::takeIf(std::string_view word) {
    // Looks ahead on a copy, so a word that does not match stays in place.
    if (isAtEnd() || Words(*this).take(word) != word) {
        return false;
    }
    take(word);
    return true;
}

double Words::takeNumber(std::string_view what) {
    return toNumber<double>(take(what), what);
}

int Words::takeInt(std::string_view what) {
    return toNumber<int>(take(what), what);
}

std::string Words::takeRest() {
    return std::string(std::exchange(m_rest, {}));
}

void Words::expectEnd() const {
    if (!isAtEnd()) {
        throw Mistake(fmt::format("the step should have ended before {}", m_rest));
    }
}

std::string unquote(std::string_view text) {
    // Text that is not quoted at both ends is returned unchanged, backslashes included.
    if (text.size() < 2 || text.front() != '"' || text.back() != '"') {
        return std::string(text);
    }
    std::string plain;
    for (std::size_t i = 1; i + 1 < text.size(); ++i) {
        if (text[i] == '\\') {
            ++i;
            plain += text[i] == 'n' ? '\n' : text[i];
        } else {
            plain += text[i];
        }
    }
    return plain;
}

std::string quote(std::string_view text) {
    std::string quoted = "\"";
    for (const char c : text) {
        // Escapes exactly what `unquote` restores. A line break becomes a backslash and "n", which
        // keeps a description on one line.
        if (c == '"' || c == '\\' || c == '\n') {
            quoted += '\\';
        }
        quoted += c == '\n' ? 'n' : c;
    }
    return quoted + '"';
}

// The scan assumes that `from` lies outside quotes. A backslash escapes only inside them, and a
// quote character itself is never found.
std::size_t findUnquoted(std::string_view text, std::string_view characters, std::size_t from) {
    bool isQuoted = false;
    for (std::size_t i = from; i < text.size(); ++i) {
        if (isQuoted && text[i] == '\\') {
            ++i;
        } else if (text[i] == '"') {
            isQuoted = !isQuoted;
        } else if (!isQuoted && characters.find(text[i]) != kNone) {
            return i;
        }
    }
    return kNone;
}

} // namespace test::playing
