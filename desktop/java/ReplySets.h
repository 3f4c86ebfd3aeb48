/// The reply folders, laid one over another, and what the "$" forms in their files stand for (docs/replies.md).
#pragma once

#include "desktop/java/JsonSource.h"

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace desktop {

/// The reply book's forms of a former value, which the folders keep as they are (docs/replies.md).
inline constexpr std::string_view kLast = "$last";

/// A key of an object that stands for a former value: "$last", "$last by Type" or "$last less MID", each of which may
/// name another place than its own, as in "$last@Hall/RankList by UID".
struct FormerKey {
    enum class Kind { Value, By, Less };
    Kind kind = Kind::Value;
    /// Empty for the place of the object's own key.
    std::string place;
    std::string field;
};

/// Nothing for a key that is no such form.
std::optional<FormerKey> parseFormerKey(std::string_view key);

/// Whether a form names a place as "Holder/Key": with a slash, and none of the signs that end a place in a form.
bool isPlace(std::string_view place);

/// The seconds of "", "+90", "-2d" or "+1h+30m" (units s, m, h, d); nothing for any other text.
std::optional<std::int64_t> parseOffset(std::string_view text);

/// Whether `object` is a former value or edits one: a "$last" (the value, or what stands until one was sent), at most
/// one "by" and one "less" edit, all of one place.
bool isFormerObject(const Json::Value& object);

/// Checks the places of a case's "sent": an object of "Holder/Key" and their values.
void checkSentPlaces(const Json::Value& sent, const JsonSource& source);

/// A file is read when it is first needed. Everything here throws Mistake.
class ReplySets {
public:
    /// Whether the replies sent so far last held those values at those places ("sent" of a case).
    using SentTest = std::function<bool(const Json::Value& places)>;

    /// What a choice, {"$cases": [...]}, asks; without it only its last case fits.
    void chooseBy(SentTest wasSent) { m_wasSent = std::move(wasSent); }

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
    /// The first case of {"$cases": [...]} whose "sent" fits, expanded; every case is read.
    Json::Value choose(const Json::Value& object, const Trail& trail);

    SentTest m_wasSent;
    /// The files expanded so far for the reply that is being expanded.
    std::map<const JsonSource*, Json::Value> m_expanded;
    std::vector<std::string> m_folders;
    std::map<std::string, JsonSource> m_files;
};

} // namespace desktop
