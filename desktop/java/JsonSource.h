/// Hand-written JSON (comments are allowed) that remembers where each value stands, for messages.
#pragma once

#include "desktop/Mistake.h"

#include <json/value.h>

#include <string>
#include <string_view>

namespace desktop {

class JsonSource {
public:
    /// `start` is where the text begins. Throws Mistake.
    JsonSource(std::string text, SourcePlace start);
    static JsonSource fromFile(const std::string& path);

    const Json::Value& getRoot() const { return m_root; }
    const SourcePlace& getStart() const { return m_start; }
    /// Throws a Mistake at the line of `value`, a part of this source.
    [[noreturn]] void fail(const Json::Value& value, const std::string& message) const;

private:
    std::string m_text;
    SourcePlace m_start;
    Json::Value m_root;
};

/// Null for a text that is no JSON.
Json::Value parseJson(std::string_view text);
std::string toOneLine(const Json::Value& value);

enum class Match {
    Subset, ///< An object may have keys that the pattern lacks; a null in the pattern asks for an absent key.
    Exact,
};

/// Arrays match element by element. Kinds count: "1" is not 1.
bool matches(const Json::Value& value, const Json::Value& pattern, Match match);

} // namespace desktop
