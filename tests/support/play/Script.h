/// A play script as a list of steps, and the reading of a step's words (docs/play-scripts.md).
#pragma once

#include "desktop/Mistake.h"

#include <string>
#include <string_view>
#include <vector>

namespace test::playing {

struct Step {
    /// Without its comment. A step whose brackets stay open goes on over the following lines.
    std::string text;
    desktop::SourcePlace place;
    std::vector<desktop::SourcePlace> includedFrom;
};

/// Both functions throw desktop::Mistake.
struct Script {
    /// The words of the `flags` lines.
    std::vector<std::string> flags;
    /// With every `include` replaced by the steps of its file.
    std::vector<Step> steps;

    static Script fromFile(const std::string& path);
    /// `folder` is where the text's includes are looked for.
    static Script fromText(std::string_view text, const desktop::SourcePlace& start, const std::string& folder);
};

/// Takes a text apart from the left. What is missing or malformed throws desktop::Mistake, without a place.
class Words {
public:
    explicit Words(std::string_view text);

    bool isAtEnd() const { return m_rest.empty(); }
    /// Up to the next blank outside quotes; the quotes stay. `what` names the word in a message.
    std::string take(std::string_view what);
    /// Takes the next word only if it is `word`.
    bool takeIf(std::string_view word);
    double takeNumber(std::string_view what);
    int takeInt(std::string_view what);
    /// All that is left, which may be nothing.
    std::string takeRest();
    void expectEnd() const;

private:
    std::string_view m_rest;
};

/// What stands between the quotes, with \" \\ and \n undone; a text without quotes is itself.
std::string unquote(std::string_view text);
std::string quote(std::string_view text);
/// The position of the first of `characters` outside quotes, or npos.
std::size_t findUnquoted(std::string_view text, std::string_view characters, std::size_t from = 0);

/// The words that a table knows, for a message.
template <class Table>
std::string listKeys(const Table& table) {
    std::string list;
    for (const auto& entry : table) {
        list += (list.empty() ? "" : " ") + entry.first;
    }
    return list;
}

} // namespace test::playing
