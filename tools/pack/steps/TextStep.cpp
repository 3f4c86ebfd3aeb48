/// Joins texts/*.txt into the game's language table, and makes a locale file of each texts/locale/CODE.txt.
#include "tools/pack/frame/Step.h"

#include <fmt/format.h>

#include <map>

namespace pack {
namespace {

// The place is kept so that a repeated key can be reported with where it was first seen.
struct Text {
    Place place;
    std::string value;
};

std::string resolveEscapes(std::string_view source, const Place& place) {
    // The two strings match by position: "s" at index 2 stands for the space at index 2.
    constexpr std::string_view kLetters = "nts\\";
    constexpr std::string_view kMeanings = "\n\t \\";
    std::string text;
    for (size_t at = 0; at < source.size(); ++at) {
        // After a backslash the index moves on to the letter. A backslash at the very end has
        // none, fails the bounds check and is a mistake.
        if (source[at] != '\\') {
            text += source[at];
        } else if (++at < source.size() && kLetters.find(source[at]) != std::string_view::npos) {
            text += kMeanings[kLetters.find(source[at])];
        } else {
            throw Mistake(place, R"(the escapes are \n, \t, \s (a space) and \\)");
        }
    }
    return text;
}

/// A line is a key, white space, and the text.
std::map<std::string, Text> readTexts(const std::vector<Path>& files) {
    std::map<std::string, Text> texts;
    for (const Path& file : files) {
        for (const SourceLine& line : readLines(file)) {
            const std::string_view entry = trim(line.text);
            // The line is trimmed first, so a gap found here has text after it. Blanks at the ends
            // of a text are lost unless written as \s, which is resolved after trimming.
            const size_t gap = entry.find_first_of(" \t");
            if (gap == std::string_view::npos) {
                throw Mistake(line.place, fmt::format("the key {} has no text", entry));
            }
            // emplace leaves an existing entry alone, so `first` still has the earlier place when
            // a key comes again, in the same file or another of the list.
            const auto [first, isNew] = texts.emplace(
                entry.substr(0, gap), Text{line.place, resolveEscapes(trim(entry.substr(gap)), line.place)});
            if (!isNew) {
                throw Mistake(line.place,
                              fmt::format("the key {} is already at {}", first->first, first->second.place.toString()));
            }
        }
    }
    return texts;
}

std::string toPlist(const std::map<std::string, Text>& texts) {
    std::string plist = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">\n<dict>\n";
    for (const auto& [key, text] : texts) {
        plist += fmt::format("<key>{}</key><string>{}</string>\n", escapeXml(key), escapeXml(text.value));
    }
    return plist + "</dict>\n</plist>\n";
}

std::string toLocaleFile(const std::map<std::string, Text>& texts) {
    std::string file;
    for (const auto& [key, text] : texts) {
        file += fmt::format(R"("{}" = ")", key);
        for (const char character : text.value) {
            // Line breaks, quotes and backslashes get a backslash, and a line break is then
            // written as the letter n. Other characters, tabs among them, pass as they are.
            if (character == '\n' || character == '"' || character == '\\') {
                file += '\\';
            }
            file += character == '\n' ? 'n' : character;
        }
        file += "\";\n";
    }
    return file;
}

void planTexts(Plan& plan) {
    std::vector<Path> features;
    for (const Path& source : plan.findSources("texts", ".txt")) {
        if (source.parent_path().filename() != "locale") {
            features.push_back(source);
            continue;
        }
        const std::string name = fmt::format("lang/{}.lproj/Localizable.strings", source.stem().string());
        // Each locale file is read by itself, so the same key can stand in several of them.
        plan.add({.name = name, .inputs = {source}, .run = [source, name](Output& output) {
                      output.write(name, toLocaleFile(readTexts({source})));
                  }});
    }
    // With no feature files the job is still added, and toPlist then returns an empty dictionary.
    plan.add({.name = "language", .inputs = features, .run = [features](Output& output) {
                  output.write("lang/th/LocalString.plist", toPlist(readTexts(features)));
              }});
}

const StepRegistration kStep("texts", planTexts);

} // namespace
} // namespace pack
