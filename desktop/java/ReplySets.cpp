/*
 * Finds reply files across stacked folders and expands their "$" forms, leaving the "$last" ones
 * for the reply book to fill in. The public expand starts a trail with the given source and
 * recurses through expandObject, include and choose, which call back into expand for the values
 * inside them. The innermost source on the trail is the one a mistake is reported against, and the
 * trail as a whole stops include cycles. Parsed files stay in m_files, while m_expanded lasts for
 * one reply. Folders and the "sent" test count only for expansions that start after they were set.
 */
#include "desktop/java/ReplySets.h"

#include "platform/core/Clock.h"
#include "platform/files/FileSystem.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <optional>
#include <set>
#include <sstream>

namespace desktop {
namespace {

namespace fs = std::filesystem;

constexpr const char* kInclude = "$include";
constexpr const char* kAsText = "$text";
constexpr const char* kCases = "$cases";
constexpr const char* kReply = "reply";
constexpr const char* kSent = "sent";
constexpr std::string_view kNow = "$now";

// The spaces belong to the form: "$last by" without a field does not match and is no former key at
// all.
constexpr std::string_view kBy = " by ";
constexpr std::string_view kLess = " less ";

/// {"$last by Type": [{"Type": 43, "Num": "$last-4"}]}: every element names its field. {"$last less MID": [3,
/// "$request.MailID"]}: the elements of those values go. Beside either, a "$last" is the list they edit until one was
/// sent. The elements' own forms are checked as they are filled in.
void checkFormerObject(const Json::Value& object, const Json::Value& expanded, const JsonSource& source) {
    // The caller has already passed the object through isFormerObject, so there is at least one
    // key, each key parses, and the optionals can be dereferenced unchecked.
    const std::vector<std::string> keys = object.getMemberNames();
    const FormerKey first = *parseFormerKey(keys.front());
    // All keys share one place, so testing the first is enough. The test looks for the "@" itself,
    // because "$last@" parses to an empty place, which would otherwise pass for the object's own.
    if (keys.front().starts_with("$last@") && !isPlace(first.place)) {
        source.fail(object, R"(another place is named as "$last@Hall/RankList", not )" + keys.front());
    }
    const bool edits = keys.size() > 1 || first.kind != FormerKey::Kind::Value;
    for (const std::string& key : keys) {
        const FormerKey form = *parseFormerKey(key);
        const Json::Value& given = object[key];
        switch (form.kind) {
        case FormerKey::Kind::Value:
            // Looks at the expanded value, so the list to start from may come from an "$include".
            // The edits below are checked as written: their list has to stand in the object
            // itself.
            if (edits && !expanded[key].isArray()) {
                source.fail(object, "what a list edit edits until a list was sent is a list");
            }
            if (isFormerObject(expanded[key])) {
                source.fail(object, "what stands until a value was sent is a value, not another former value");
            }
            break;
        case FormerKey::Kind::Less:
            if (form.field.empty() || !given.isArray() || std::ranges::any_of(given, [](const Json::Value& value) {
                    return value.isObject() || value.isArray();
                })) {
                source.fail(object, R"(elements are taken away by {"$last less MID": [3, "$request.MailID"]})");
            }
            break;
        case FormerKey::Kind::By:
            if (form.field.empty() || !given.isArray()) {
                source.fail(object, R"(a list is edited by {"$last by Type": [{"Type": 43, "Num": "$last-4"}]})");
            }
            for (const Json::Value& edit : given) {
                if (!edit.isObject() || !edit.isMember(form.field)) {
                    source.fail(edit, "each element of the edit names its " + form.field);
                }
            }
            break;
        }
    }
}

} // namespace

// The object test has to come first, since getMemberNames may not be called on an array or a plain
// value.
void checkSentPlaces(const Json::Value& sent, const JsonSource& source) {
    if (!sent.isObject() || std::ranges::any_of(sent.getMemberNames(), [](const std::string& place) {
            return place.find('/') == std::string::npos;
        })) {
        source.fail(sent, R"("sent" takes an object of places, as "Holder/Key", and their values)");
    }
}

// Cuts the key from the left: prefix, place, then edit. "$last@Hall/RankList by UID" gives the
// place "Hall/RankList", the kind By and the field "UID". A remainder that is no edit, as in
// "$last-4", means no former key. An empty field is let through here and refused by
// checkFormerObject.
std::optional<FormerKey> parseFormerKey(std::string_view key) {
    if (!key.starts_with(kLast)) {
        return std::nullopt;
    }
    key.remove_prefix(kLast.size());
    FormerKey form;
    if (key.starts_with('@')) {
        // Without a space find gives npos, and the minimum makes the place run to the end of the
        // key.
        const std::size_t end = std::min(key.find(' '), key.size());
        form.place = key.substr(1, end - 1);
        key.remove_prefix(end);
    }
    if (key.starts_with(kBy)) {
        form.kind = FormerKey::Kind::By;
        form.field = key.substr(kBy.size());
    } else if (key.starts_with(kLess)) {
        form.kind = FormerKey::Kind::Less;
        form.field = key.substr(kLess.size());
    } else if (!key.empty()) {
        return std::nullopt;
    }
    return form;
}

bool isPlace(std::string_view place) {
    return place.find('/') != std::string_view::npos && place.find_first_of("@+-, ") == std::string_view::npos;
}

// The limit of three follows from the three kinds, each of which may stand once. "$last by Type"
// beside "$last by UID" is refused, and so is "$last" beside "$last@Hall/RankList less UID", which
// names a second place. An ordinary key makes the whole object no former one.
bool isFormerObject(const Json::Value& object) {
    if (!object.isObject() || object.empty() || object.size() > 3) {
        return false;
    }
    std::set<FormerKey::Kind> kinds;
    std::set<std::string> places;
    for (const std::string& key : object.getMemberNames()) {
        const std::optional<FormerKey> form = parseFormerKey(key);
        if (!form || !kinds.insert(form->kind).second) {
            return false;
        }
        places.insert(form->place);
    }
    return places.size() == 1;
}

// Adds up signed terms from left to right: "-2d+3h" is -172800 + 10800 = -162000. Each term needs
// its own sign, so "+1h30m" is refused, and an amount without a unit is in seconds. An empty text
// gives 0.
std::optional<std::int64_t> parseOffset(std::string_view text) {
    static const std::map<char, std::int64_t> kUnits{{'s', 1}, {'m', 60}, {'h', 3600}, {'d', 86400}};
    std::int64_t total = 0;
    while (!text.empty()) {
        const char sign = text.front();
        std::uint32_t amount = 0;
        // The amount is unsigned, so from_chars takes no second sign and "+-5" fails. The text is
        // not empty here, so the start lies at most at its end.
        const auto [end, error] = std::from_chars(text.data() + 1, text.data() + text.size(), amount);
        if ((sign != '+' && sign != '-') || error != std::errc()) {
            return std::nullopt;
        }
        text.remove_prefix(static_cast<std::size_t>(end - text.data()));
        // Widened before the units are applied: the largest 32-bit amount times 86400 still fits
        // in 64 bits, so only the sum needs an overflow check.
        std::int64_t seconds = amount;
        if (!text.empty() && kUnits.contains(text.front())) {
            seconds *= kUnits.at(text.front());
            text.remove_prefix(1);
        }
        if (__builtin_add_overflow(total, sign == '+' ? seconds : -seconds, &total)) {
            return std::nullopt;
        }
    }
    return total;
}

namespace {

/// Objects merge key by key, a null takes its key away, and anything else replaces what was there.
void layOver(Json::Value& base, const Json::Value& top) {
    // Laying {"Coin": null, "Gem": 2} over {"Coin": 5, "Gem": 1} leaves {"Gem": 2}. Lists are
    // replaced whole, never joined.
    if (!base.isObject() || !top.isObject()) {
        base = top;
        return;
    }
    for (const std::string& key : top.getMemberNames()) {
        if (top[key].isNull()) {
            base.removeMember(key);
        } else {
            // A key that the base lacks is created here as null, which is no object, so the
            // recursive call copies the top value in whole.
            layOver(base[key], top[key]);
        }
    }
}

/// Follows a path such as "UserInfo/Cards/0"; null when it leads nowhere.
const Json::Value& descend(const Json::Value& value, const std::string& path) {
    // Static, because the function returns a reference. Otherwise the result points into `value`
    // and lives no longer than that does.
    static const Json::Value nowhere;
    const Json::Value* at = &value;
    std::istringstream steps(path);
    for (std::string step; std::getline(steps, step, '/');) {
        Json::ArrayIndex index = 0;
        // A number is an index only in an array; in an object the same step is looked up as a key.
        // An index past the end or an unknown key gives null, and an empty path gives `value`
        // itself.
        if (at->isArray() && std::from_chars(step.data(), step.data() + step.size(), index).ec == std::errc()) {
            at = &(*at)[index];
        } else {
            at = at->isObject() ? &(*at)[step] : &nowhere;
        }
    }
    return *at;
}

} // namespace

void ReplySets::add(const std::string& folder) {
    // The error_code overload keeps a failing lookup from throwing a filesystem error, so it ends
    // as a Mistake like a missing folder.
    if (std::error_code ignored; !fs::is_directory(folder, ignored)) {
        throw Mistake("there is no reply folder " + folder);
    }
    // The newest folder goes to the front, which is what makes find return the topmost file first.
    m_folders.insert(m_folders.begin(), folder);
}

// The pointers stay valid as files are added, since map nodes do not move. The include trail and
// m_expanded rely on this, as they tell sources apart by address.
std::vector<const JsonSource*> ReplySets::find(std::string_view key) {
    std::vector<const JsonSource*> files;
    for (const std::string& folder : m_folders) {
        const std::string path = (fs::path(folder) / key).string() + ".json";
        // Only files that exist are remembered: a missing one is looked for again at each call,
        // while one already read is not read again.
        if (!m_files.contains(path) && engine::isRegularFile(path)) {
            m_files.emplace(path, JsonSource::fromFile(path));
        }
        if (const auto file = m_files.find(path); file != m_files.end()) {
            files.push_back(&file->second);
        }
    }
    return files;
}

std::vector<std::string> ReplySets::listKeys() const {
    std::set<std::string> keys;
    for (const std::string& folder : m_folders) {
        for (const auto& entry : fs::recursive_directory_iterator(folder)) {
            if (entry.path().extension() == ".json") {
                // The set lists a key once even if several folders hold it. "java/login.json"
                // below a folder becomes "java/login", the form that find takes.
                keys.insert(entry.path().lexically_relative(folder).replace_extension().string());
            }
        }
    }
    return {keys.begin(), keys.end()};
}

Json::Value ReplySets::expand(const Json::Value& value, const JsonSource& source) {
    // The kept results have their times filled in and their cases chosen, both of which can differ
    // for the next reply.
    m_expanded.clear();
    return expand(value, Trail{&source});
}

Json::Value ReplySets::expand(const Json::Value& value, const Trail& trail) {
    if (value.isObject()) {
        return expandObject(value, trail);
    }
    if (value.isArray()) {
        Json::Value array(Json::arrayValue);
        for (const Json::Value& element : value) {
            Json::Value expanded = expand(element, trail);
            // An object that expands to a list, through an include or a choice, is spliced in:
            // with a file holding [2, 3], [1, {"$include": "file"}] becomes [1, 2, 3]. A list
            // written as an element stays nested.
            if (element.isObject() && expanded.isArray()) {
                for (Json::Value& spliced : expanded) {
                    array.append(std::move(spliced));
                }
            } else {
                array.append(std::move(expanded));
            }
        }
        return array;
    }
    // Any text that starts with "$now" has to read as a time, so "$nowhere" is a mistake and not
    // plain text.
    if (value.isString() && value.asString().starts_with(kNow)) {
        const auto offset = parseOffset(value.asString().substr(kNow.size()));
        std::int64_t time = 0;
        if (!offset || __builtin_add_overflow(engine::Clock::nowSeconds(), *offset, &time)) {
            trail.back()->fail(value, R"(a time reads "$now", "$now+90" or "$now-2d+3h", not )" + toOneLine(value));
        }
        return Json::Int64{time};
    }
    // Other texts pass unchanged, including "$last-4" and "$request.MailID", which the reply book
    // fills in.
    return value;
}

Json::Value ReplySets::expandObject(const Json::Value& object, const Trail& trail) {
    // Tested by size, so a "$text" beside other keys falls through to the refusal of unknown "$"
    // keys below.
    if (object.size() == 1 && object.isMember(kAsText)) {
        return toOneLine(expand(object[kAsText], trail));
    }
    if (object.isMember(kCases)) {
        return choose(object, trail);
    }
    // Has to come before the loop below, which would refuse the "$last" keys. Their values are
    // expanded, but the keys stay as they are.
    if (isFormerObject(object)) {
        Json::Value kept(Json::objectValue);
        for (const std::string& form : object.getMemberNames()) {
            kept[form] = expand(object[form], trail);
        }
        checkFormerObject(object, kept, *trail.back());
        return kept;
    }
    Json::Value own(Json::objectValue);
    for (const std::string& key : object.getMemberNames()) {
        if (!key.starts_with('$')) {
            own[key] = expand(object[key], trail);
        } else if (key != kInclude) {
            trail.back()->fail(
                object[key],
                fmt::format(
                    R"("{}" is neither "$include" nor a lone "$text" or "$cases", nor "$last" with its "by" and "less" edits)",
                    key));
        }
    }
    if (!object.isMember(kInclude)) {
        return own;
    }

    const Json::Value& references = object[kInclude];
    Json::Value result(Json::objectValue);
    if (references.isArray()) {
        for (const Json::Value& reference : references) {
            // Later references win over earlier ones, and the object's own keys win over them all.
            layOver(result, include(reference, trail));
        }
    } else {
        result = include(references, trail);
    }
    // With no own keys the include may be any value, such as a list or a number. An own null takes
    // the included key away.
    if (!own.empty()) {
        if (!result.isObject()) {
            trail.back()->fail(references, "keys cannot be laid over " + toOneLine(references) + ": it is no object");
        }
        layOver(result, own);
    }
    return result;
}

// The trail comes by value, so the file pushed below is on it only for this branch and may be
// included again by a sibling.
Json::Value ReplySets::include(const Json::Value& reference, Trail trail) {
    const JsonSource& including = *trail.back();
    if (!reference.isString()) {
        including.fail(reference, R"("$include" takes a name in quotes, or a list of them)");
    }
    const std::string text = reference.asString();
    // "java/common#UserInfo/Cards/0" names the file "java/common" and the path "UserInfo/Cards/0"
    // in it. Without "#" the whole text is the name.
    const std::size_t hash = text.find('#');
    const std::string key = text.substr(0, hash);

    // A file that names itself means the file of that name in the folders below its own.
    std::vector<const JsonSource*> files = find(key);
    if (const auto self = std::find(files.begin(), files.end(), &including); self != files.end()) {
        // Drops the including file and those above it. With folder B over A, "1801" included from
        // B's 1801.json leads to A's. This holds for "1801#Part" as well.
        files.erase(files.begin(), self + 1);
        if (files.empty()) {
            including.fail(reference, fmt::format("{}.json includes itself, and no reply folder below holds it", key));
        }
    }
    if (files.empty()) {
        including.fail(reference, fmt::format("no reply folder holds {}.json", key));
    }
    // Catches longer circles, where one file includes another that leads back to it. It has to run
    // before the expansion, which would otherwise recurse without end.
    if (std::find(trail.begin(), trail.end(), files.front()) != trail.end()) {
        including.fail(reference, fmt::format("{}.json ends up including itself", key));
    }
    // What a file expands to is the same wherever it is included, within one reply, so that choices whose every
    // case takes the same fragment cost that fragment once.
    auto expanded = m_expanded.find(files.front());
    if (expanded == m_expanded.end()) {
        trail.push_back(files.front());
        expanded = m_expanded.emplace(files.front(), expand(files.front()->getRoot(), trail)).first;
    }
    if (hash == std::string::npos) {
        return expanded->second;
    }
    // Only the part named is copied out of the file.
    const Json::Value& part = descend(expanded->second, text.substr(hash + 1));
    // A part that is present but null is reported just like a missing one.
    if (part.isNull()) {
        including.fail(reference, fmt::format("{}.json has no {}", key, text.substr(hash + 1)));
    }
    return part;
}

// Cases inside a reply choose by what was sent only: a fragment stands in the replies to many requests, and the
// request's parameters are for the cases of a reply file.
Json::Value ReplySets::choose(const Json::Value& object, const Trail& trail) {
    const JsonSource& source = *trail.back();
    const Json::Value& cases = object[kCases];
    if (object.size() != 1 || !cases.isArray() || cases.empty()) {
        source.fail(object, R"("$cases" stands alone with a list of cases: )"
                            R"({"$cases": [{"sent": {"GroupInfo/CurGroupID": 1}, "reply": ...}, {"reply": ...}]})");
    }
    // Optional, so that a chosen reply of null still counts as chosen. The list is not empty and
    // its last case fits whenever no earlier one did, so it is set by the end.
    std::optional<Json::Value> chosen;
    for (Json::ArrayIndex index = 0; index < cases.size(); ++index) {
        const Json::Value& choice = cases[index];
        const bool last = index + 1 == cases.size();
        if (choice.isObject() && choice.isMember("when")) {
            source.fail(choice, R"(a case of "$cases" chooses by what was sent, "sent"; "when" chooses by the )"
                                "request, among the cases of a reply file");
        }
        // The exact size refuses any further key in a case.
        if (!choice.isObject() || !choice.isMember(kReply) || choice.size() != (choice.isMember(kSent) ? 2U : 1U)) {
            source.fail(choice, R"(a case of "$cases" holds "reply", and "sent" but for the last)");
        }
        if (choice.isMember(kSent) == last) {
            source.fail(choice, last ? R"(the last case of "$cases" has no "sent": it is taken when none fits)"
                                     : R"(only the last case of "$cases" goes without "sent")");
        }
        if (!last) {
            checkSentPlaces(choice[kSent], source);
        }
        // Every case is expanded, so that a mistake in one that is not taken shows at once.
        Json::Value expanded = expand(choice[kReply], trail);
        // The first fitting case wins, and the test is not asked again after it. It gets the
        // "sent" values as written, without expansion.
        if (!chosen && (last || (m_wasSent && m_wasSent(choice[kSent])))) {
            chosen = std::move(expanded);
        }
    }
    return *chosen;
}

} // namespace desktop
