/*
 * Reads a scrambled table into a buffer of its own, descrambles it there and hands out its words
 * through a view that shrinks from the front. `haveNext` moves the view past blanks, and `getNext`
 * cuts off one word and exchanges it if the substitution table knows it. The second constructor
 * takes plain bytes, owns nothing and descrambles nothing.
 */
#include "game/foundation/config/ZTextReader.h"

#include "game/foundation/config/Scrambler.h"
#include "game/foundation/text/ZLocalString.h"
#include "platform/core/Log.h"
#include "platform/core/Numbers.h"
#include "platform/core/Singleton.h"
#include "platform/files/Configuration.h"
#include "platform/files/FileUtils.h"

#include <algorithm>

namespace game {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

/// Read once for the process, like the language table: an update of the resources does not replace it.
struct Substitutions {
    Ref<ZLocalString> table = ZLocalString::createWithPlist("LocalConfig.plist");
};

// A zero byte separates words like a space does, so zeros at the end of the data yield no token.
bool isBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\0';
}

std::string_view withoutByteOrderMark(std::string_view bytes) {
    return bytes.substr(bytes.starts_with(kByteOrderMark) ? kByteOrderMark.size() : 0);
}

std::uint8_t configuredMask(std::string_view key, std::uint8_t builtIn) {
    const std::string fallback = std::to_string(builtIn);
    // The cast keeps the low eight bits: a setting of 261 acts as 5.
    return static_cast<std::uint8_t>(parseInt(Configuration::getInstance().get({key, fallback})));
}

} // namespace

void decodeConfig(std::span<char> bytes) {
    constexpr ScrambleMasks kBuiltIn;
    scramble(bytes, {configuredMask("tables.firstMask", kBuiltIn.first),
                     configuredMask("tables.secondMask", kBuiltIn.second)});
}

ZTextReader::ZTextReader(std::string_view path) {
    std::optional<std::string> bytes = FileUtils::getInstance().readText(path);
    if (!bytes) {
        reportContentMistake("Cannot read {}", path);
        return;
    }
    m_buffer = std::move(*bytes);
    // Descrambling comes first, since a byte-order mark can be recognised only in plain text.
    // `m_rest` then points into `m_buffer`, which must not change from here on.
    decodeConfig(m_buffer);
    m_rest = withoutByteOrderMark(m_buffer);
}

ZTextReader::ZTextReader(const char* data, std::size_t length) : m_rest(withoutByteOrderMark({data, length})) {}

bool ZTextReader::haveNext() {
    // Asking moves the position too: after this call `getRest` no longer has the leading blanks.
    m_rest = {std::find_if_not(m_rest.begin(), m_rest.end(), isBlank), m_rest.end()};
    return !m_rest.empty();
}

bool ZTextReader::getNext(std::string& token) {
    ZLocalString& substitutions = *immortal<Substitutions>().table;
    if (!haveNext()) {
        return false;
    }
    const std::string_view word(m_rest.begin(), std::find_if(m_rest.begin(), m_rest.end(), isBlank));
    m_rest.remove_prefix(word.size());
    const std::string* substitute = substitutions.findLocalString(word);
    // The substitute goes out whole and is not split again, so its blanks stay inside one token.
    token = substitute ? *substitute : word;
    return true;
}

} // namespace game
