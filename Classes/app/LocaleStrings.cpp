/*
 * Parses text files of quoted pairs into one table and answers lookups from it.
 * `updateLocaleStrings` empties the table and loads English before the chosen locale; as later
 * entries replace earlier ones, a text that the locale lacks stays English. The code and the table
 * are shared by all the functions here, so a new code shows in lookups only after a reload.
 */
#include "Classes/app/LocaleStrings.h"

#include "platform/core/Log.h"
#include "platform/core/Singleton.h"
#include "platform/core/StringMap.h"
#include "platform/files/FileUtils.h"

#include <algorithm>
#include <optional>

namespace zolta {
namespace {

constexpr std::string_view kEnglish = "en";
constexpr auto kNotFound = std::string_view::npos;

struct Locale {
    std::string code{kEnglish};
    engine::StringMap<engine::Ref<engine::String>> texts;
};

Locale& locale() {
    return engine::immortal<Locale>();
}

/// Drops everything up to and including the next quote, and returns what stood before it.
std::optional<std::string_view> takeToQuote(std::string_view& line) {
    // When there is no quote the line is left as it was.
    const auto quote = line.find('"');
    if (quote == kNotFound) {
        return std::nullopt;
    }
    const auto before = line.substr(0, quote);
    line.remove_prefix(quote + 1);
    return before;
}

char unescape(char letter) {
    switch (letter) {
    case 'r':
        return '\r';
    case 't':
        return '\t';
    case 'n':
        return '\n';
    default:
        // Any other letter stands for itself, which is how an escaped quote or backslash gets into
        // a value.
        return letter;
    }
}

/// `rest` starts after the opening quote. Nothing when the closing one is missing.
std::optional<std::string> readValue(std::string_view rest) {
    std::string value;
    for (std::size_t index = 0; index < rest.size(); ++index) {
        if (rest[index] == '"') {
            return value;
        }
        // Stepping over the escaped letter keeps an escaped quote from ending the value. A
        // backslash at the very end has no letter to take and is added as it is.
        value += rest[index] == '\\' && index + 1 < rest.size() ? unescape(rest[++index]) : rest[index];
    }
    return std::nullopt;
}

/// An entry is `"key" = "value";`, of which only the quoted parts count.
void readLine(std::string_view line) {
    // A blank line finds no such character, and the minimum turns that result into the line's
    // length, so that all of it is removed.
    line.remove_prefix(std::min(line.find_first_not_of(" \t\r"), line.size()));
    // From `"ok" = "Fine";` this call drops the opening quote, the next takes `ok`, and the third
    // drops ` = "`, leaving `Fine";` for `readValue`. Keys are not unescaped and end at the first
    // quote.
    if (line.starts_with("//") || !takeToQuote(line)) {
        return;
    }
    const auto key = takeToQuote(line);
    if (!key || !takeToQuote(line)) {
        return;
    }
    if (auto value = readValue(line)) {
        locale().texts[std::string(*key)] = engine::make<engine::String>(std::move(*value));
    }
}

std::optional<std::string> readLocaleFile(std::string_view code) {
    return engine::FileUtils::getInstance().readText(fmt::format("lang/{}.lproj/Localizable.strings", code));
}

engine::String* findText(std::string_view key) {
    const auto entry = locale().texts.find(key);
    return entry != locale().texts.end() ? entry->second.get() : nullptr;
}

} // namespace

void setLocaleCode(std::string_view code) {
    locale().code = code;
    for (char& letter : locale().code) {
        if (letter >= 'A' && letter <= 'Z') {
            letter = static_cast<char>(letter - 'A' + 'a');
        }
    }
    engine::log("locale: -{}-", locale().code);
}

void updateLocaleStrings() {
    // Without this, texts that only the previous locale had would remain.
    locale().texts.clear();
    loadLocaleStrings(kEnglish);
    if (locale().code != kEnglish) {
        loadLocaleStrings(locale().code);
    }
}

void loadLocaleStrings(std::string_view code) {
    auto file = readLocaleFile(code);
    // The shorter code is tried only when the full one has no file; the two are never merged.
    if (const auto region = code.find('_'); !file && region != kNotFound) {
        file = readLocaleFile(code.substr(0, region));
    }
    if (!file) {
        return;
    }
    for (std::string_view rest = *file; !rest.empty();) {
        const std::string_view line = rest.substr(0, rest.find('\n'));
        readLine(line);
        // The extra one is the line break, which a last line may lack; hence the minimum. An entry
        // must fit on one line.
        rest.remove_prefix(std::min(line.size() + 1, rest.size()));
    }
}

std::string ZLocalizedString(std::string_view key) {
    const engine::String* text = findText(key);
    return text ? text->getText() : std::string(key);
}

engine::String* ZLocalizedStringObject(std::string_view key) {
    // A text that is found is the table's own object, so a change to it would show in later
    // lookups.
    engine::String* text = findText(key);
    return text ? text : engine::create<engine::String>(std::string(key));
}

bool ZLocalizedStringExists(std::string_view key) {
    return findText(key) != nullptr;
}

} // namespace zolta
