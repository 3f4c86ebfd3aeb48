/*
 * Parses JSON text with jsoncpp and turns its error reports and value offsets into a file and line
 * for a Mistake. The constructor keeps the text beside the parsed tree, because fail() later
 * counts the newlines in it up to a value's offset. The free functions work on plain values: they
 * parse without throwing a Mistake, write on one line, and compare a value with a pattern.
 */
#include "desktop/java/JsonSource.h"

#include "platform/files/FileSystem.h"

#include <json/reader.h>
#include <json/writer.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>

namespace desktop {
namespace {

bool parse(std::string_view text, Json::Value& root, std::string& errors) {
    Json::CharReaderBuilder builder;
    builder["collectComments"] = false;
    builder["failIfExtra"] = true;
    builder["rejectDupKeys"] = true;
    const std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
    try {
        return reader->parse(text.data(), text.data() + text.size(), &root, &errors);
    } catch (const Json::Exception& tooDeep) {
        // Nesting past jsoncpp's stack limit throws instead of returning false. Its message has no
        // line prefix, so toMistake() reports it at the start of the text.
        errors = tooDeep.what();
        return false;
    }
}

/// jsoncpp reports "* Line 3, Column 5\n  What is wrong\n" for each error.
Mistake toMistake(const std::string& errors, const SourcePlace& start) {
    int line = 1;
    const std::size_t reason = errors.find("\n  ");
    if (std::sscanf(errors.c_str(), "* Line %d", &line) != 1 || reason == std::string::npos) {
        return {start, errors};
    }
    const std::string rest = errors.substr(reason + 3);
    return {{start.file, start.line + line - 1}, rest.substr(0, rest.find('\n'))};
}

} // namespace

JsonSource::JsonSource(std::string text, SourcePlace start) : m_text(std::move(text)), m_start(std::move(start)) {
    if (std::string errors; !parse(m_text, m_root, errors)) {
        throw toMistake(errors, m_start);
    }
}

JsonSource JsonSource::fromFile(const std::string& path) {
    auto text = engine::readFileText(path);
    if (!text) {
        throw Mistake("cannot read " + path);
    }
    return {std::move(*text), {path}};
}

void JsonSource::fail(const Json::Value& value, const std::string& message) const {
    // A value brought in by an include keeps its place in its own file, which may lie past the end of this one.
    const auto at = std::min(static_cast<std::size_t>(value.getOffsetStart()), m_text.size());
    const auto linesBefore = std::count(m_text.begin(), m_text.begin() + static_cast<std::ptrdiff_t>(at), '\n');
    throw Mistake({m_start.file, m_start.line + static_cast<int>(linesBefore)}, message);
}

Json::Value parseJson(std::string_view text) {
    Json::Value root;
    std::string errors;
    return parse(text, root, errors) ? root : Json::Value();
}

std::string toOneLine(const Json::Value& value) {
    Json::StreamWriterBuilder builder;
    builder["indentation"] = "";
    builder["emitUTF8"] = true;
    return Json::writeString(builder, value);
}

bool matches(const Json::Value& value, const Json::Value& pattern, Match match) {
    if (pattern.isObject()) {
        // Exact has to compare sizes, because the loop below visits the pattern's keys alone.
        if (!value.isObject() || (match == Match::Exact && value.size() != pattern.size())) {
            return false;
        }
        const auto keys = pattern.getMemberNames();
        return std::all_of(keys.begin(), keys.end(),
                           [&](const std::string& key) { return matches(value[key], pattern[key], match); });
    }
    if (pattern.isArray()) {
        // Lengths must agree even for Subset, which loosens only the objects inside the elements.
        return value.isArray() && std::equal(value.begin(), value.end(), pattern.begin(), pattern.end(),
                                             [&](const auto& a, const auto& b) { return matches(a, b, match); });
    }
    if (pattern.isNumeric() && value.isNumeric()) {
        // The game's reals have been through a float.
        const bool areWhole = pattern.isIntegral() && value.isIntegral();
        // The tolerance is relative: a pattern of 0.5 accepts a difference of 0.0000005, while 0.0
        // accepts none.
        return std::abs(value.asDouble() - pattern.asDouble()) <= (areWhole ? 0 : 1e-6 * std::abs(pattern.asDouble()));
    }
    return value == pattern;
}

} // namespace desktop
