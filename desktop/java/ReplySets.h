/// The reply folders, laid one over another, and what the "$" forms in their files stand for (docs/replies.md).
#pragma once

#include "desktop/java/JsonSource.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace desktop {

/// The reply book's forms of a former value, which the folders keep as they are (docs/replies.md).
inline constexpr std::string_view kLast = "$last";
inline constexpr std::string_view kLastBy = "$last by ";
inline constexpr std::string_view kLastLess = "$last less ";

/// The seconds of "", "+90", "-2d" or "+1h+30m" (units s, m, h, d); nothing for any other text.
std::optional<std::int64_t> parseOffset(std::string_view text);

/// Whether `object` edits the list last sent under its key: one "$last by F", one "$last less F", or both.
bool isListEdit(const Json::Value& object);

/// A file is read when it is first needed. Everything here throws Mistake.
class ReplySets {
public:
    /// Lays a folder over those added before.
    void add(const std::string& folder);

    /// The files "<key>.json", the topmost first.
    std::vector<const JsonSource*> find(std::string_view key);
    std::vector<std::string> listKeys() const;

    /// `value`, a part of `source`, with its includes pulled in and its times filled in.
    Json::Value expand(const Json::Value& value, const JsonSource& source);

private:
    /// The sources that are being expanded, the innermost last.
    using Trail = std::vector<const JsonSource*>;

    Json::Value expand(const Json::Value& value, const Trail& trail);
    Json::Value expandObject(const Json::Value& object, const Trail& trail);
    Json::Value include(const Json::Value& reference, Trail trail);

    std::vector<std::string> m_folders;
    std::map<std::string, JsonSource> m_files;
};

} // namespace desktop
