#include "desktop/java/ReplyBook.h"

#include <algorithm>
#include <charconv>
#include <optional>
#include <vector>

namespace desktop {
namespace {

constexpr const char* kWhen = "when";
constexpr const char* kReply = "reply";
constexpr const char* kSequence = "sequence";
constexpr const char* kSent = "sent";
constexpr std::string_view kParameter = "$request.";
constexpr std::string_view kFragmentFolder = "shared/";
constexpr std::string_view kUpTo = " up to ";

/// The key under which a value is remembered: its own, after that of the object or list that holds it.
std::string placeOf(const std::string& holder, const std::string& key) {
    return holder + '/' + key;
}

/// An element of a list is known by its place in it, so that the keys of two elements are remembered apart:
/// the "SelectNum" of the first "PVPInfo" is "PVPInfo/0/SelectNum".
std::string elementOf(const std::string& list, Json::ArrayIndex index) {
    return placeOf(list, std::to_string(index));
}

std::vector<std::string> splitOn(std::string_view text, char separator) {
    std::vector<std::string> parts;
    while (!text.empty()) {
        const std::size_t end = std::min(text.find(separator), text.size());
        parts.emplace_back(text.substr(0, end));
        text.remove_prefix(std::min(end + 1, text.size()));
    }
    return parts;
}

/// The request's parameter that a "$request.X" text names; null when the request has none.
Json::Value parameterOf(const Json::Value& request, const std::string& text) {
    return request.isObject() ? request[text.substr(kParameter.size())] : Json::Value();
}

/// Edits a text of records, each `width` fields long and known by its first. "less 5:18,19" takes the records 18 and
/// 19 away; "with 5:3,1004,10,0,2" puts that record in the place of record 3, or after the others when there is none.
/// Returns nothing for an edit that is not of this form, or a former text that is not made of such records.
std::optional<std::string> editRecords(const std::string& former, std::string_view edit) {
    const bool less = edit.starts_with("less ");
    if (!less && !edit.starts_with("with ")) {
        return std::nullopt;
    }
    edit.remove_prefix(5);
    std::size_t width = 0;
    const auto [end, error] = std::from_chars(edit.data(), edit.data() + edit.size(), width);
    if (error != std::errc() || width == 0 || end == edit.data() + edit.size() || *end != ':') {
        return std::nullopt;
    }
    const std::vector<std::string> given = splitOn(edit.substr(static_cast<std::size_t>(end - edit.data()) + 1), ',');
    std::vector<std::string> fields = splitOn(former, ',');
    if (given.empty() || fields.size() % width != 0 || (!less && given.size() % width != 0)) {
        return std::nullopt;
    }
    const auto recordOf = [&](const std::string& first) {
        for (std::size_t at = 0; at < fields.size(); at += width) {
            if (fields[at] == first) {
                return fields.begin() + static_cast<std::ptrdiff_t>(at);
            }
        }
        return fields.end();
    };
    const auto step = static_cast<std::ptrdiff_t>(less ? 1 : width);
    for (auto record = given.begin(); record != given.end(); record += step) {
        const auto place = recordOf(*record);
        if (less) {
            if (place != fields.end()) {
                fields.erase(place, place + static_cast<std::ptrdiff_t>(width));
            }
        } else if (place != fields.end()) {
            std::copy(record, record + step, place);
        } else {
            fields.insert(fields.end(), record, record + step);
        }
    }
    std::string text;
    for (std::size_t at = 0; at < fields.size(); ++at) {
        text += (at == 0 ? "" : ",") + fields[at];
    }
    return text;
}

/// Applies edits of records one after the other: "less 5:28 with 5:3,1004,10,0,3".
std::optional<std::string> editRecordsInTurn(std::string text, std::string_view edits) {
    const std::vector<std::string> words = splitOn(edits, ' ');
    if (words.empty() || words.size() % 2 != 0) {
        return std::nullopt;
    }
    for (std::size_t at = 0; at < words.size(); at += 2) {
        auto edited = editRecords(text, words[at] + ' ' + words[at + 1]);
        if (!edited) {
            return std::nullopt;
        }
        text = std::move(*edited);
    }
    return text;
}

/// What follows "$last" (and its "@place"): "", "-5000", "+30 up to 60", "+1 up to @WareHouseInfo/MaxActive" or
/// "+@Campaign/Salary".
struct Sum {
    std::int64_t offset = 0;
    /// The place whose last value is added, or taken away when `subtracts`.
    std::string addend;
    bool subtracts = false;
    std::optional<std::int64_t> cap;
    /// The place whose last value is the cap.
    std::string capPlace;

    bool isPlain() const { return offset == 0 && addend.empty() && !cap && capPlace.empty(); }
};

std::optional<Sum> parseSum(std::string_view text) {
    Sum sum;
    if (const std::size_t upTo = text.find(kUpTo); upTo != std::string_view::npos) {
        const std::string_view limit = text.substr(upTo + kUpTo.size());
        std::int64_t cap = 0;
        const auto [end, error] = std::from_chars(limit.data(), limit.data() + limit.size(), cap);
        if (limit.starts_with('@') && isPlace(limit.substr(1))) {
            sum.capPlace = limit.substr(1);
        } else if (error != std::errc() || end != limit.data() + limit.size()) {
            return std::nullopt;
        }
        if (upTo == 0) {
            return std::nullopt;
        }
        sum.cap = cap;
        text = text.substr(0, upTo);
    }
    if (text.size() > 2 && (text[0] == '+' || text[0] == '-') && text[1] == '@') {
        sum.subtracts = text[0] == '-';
        sum.addend = text.substr(2);
        return isPlace(sum.addend) ? std::optional(sum) : std::nullopt;
    }
    const auto offset = parseOffset(text);
    if (!offset) {
        return std::nullopt;
    }
    sum.offset = *offset;
    return sum;
}

/// The former value changed by the sum; nothing when it, the addend or the cap is no whole number that fits 64 bits,
/// when the total would not fit, or when there is no addend or cap yet.
std::optional<std::int64_t> addUp(const Json::Value& former, Sum sum,
                                  const std::map<std::string, Json::Value>& lastSent) {
    if (!former.isInt64()) {
        return std::nullopt;
    }
    if (!sum.capPlace.empty()) {
        const auto cap = lastSent.find(sum.capPlace);
        if (cap == lastSent.end() || !cap->second.isInt64()) {
            return std::nullopt;
        }
        sum.cap = cap->second.asInt64();
    }
    std::int64_t change = sum.offset;
    if (!sum.addend.empty()) {
        const auto addend = lastSent.find(sum.addend);
        if (addend == lastSent.end() || !addend->second.isInt64() ||
            (sum.subtracts && __builtin_sub_overflow(0, addend->second.asInt64(), &change))) {
            return std::nullopt;
        }
        if (!sum.subtracts) {
            change = addend->second.asInt64();
        }
    }
    std::int64_t total = 0;
    if (__builtin_add_overflow(former.asInt64(), change, &total)) {
        return std::nullopt;
    }
    // A sum up to a cap stops there, but takes nothing from a value that was past it already.
    return sum.cap ? std::max(std::min(total, *sum.cap), std::min(former.asInt64(), total)) : total;
}

/// Puts the elements of `last`, when it is a list, where `list` holds a lone "$last".
void spliceLast(Json::Value& list, const Json::Value* last) {
    const Json::Value lone{std::string(kLast)};
    if (std::ranges::find(list, lone) == list.end()) {
        return;
    }
    Json::Value spliced(Json::arrayValue);
    for (Json::Value& element : list) {
        if (element != lone) {
            spliced.append(std::move(element));
        } else if (last && last->isArray()) {
            for (const Json::Value& former : *last) {
                spliced.append(former);
            }
        }
    }
    list = std::move(spliced);
}

/// The place of the first key that still reads as a form ("$last", "$include", ...) once a reply is filled in.
std::optional<std::string> formLeftIn(const Json::Value& tree, const std::string& holder = {}) {
    if (tree.isObject()) {
        for (const std::string& key : tree.getMemberNames()) {
            if (key.starts_with('$')) {
                return placeOf(holder, key);
            }
            if (auto left = formLeftIn(tree[key], placeOf(holder, key))) {
                return left;
            }
        }
    } else if (tree.isArray()) {
        for (Json::ArrayIndex index = 0; index < tree.size(); ++index) {
            if (auto left = formLeftIn(tree[index], elementOf(holder, index))) {
                return left;
            }
        }
    }
    return std::nullopt;
}

} // namespace

/// Fills in "$request.X" and "$last" forms. `holder` names what holds `tree`: the key of an object or list, or for an
/// element of a list that list's key and the element's index ("PVPInfo/0").
void ReplyBook::fillIn(Json::Value& tree, const std::string& holder, const Json::Value& request,
                       const JsonSource& source) const {
    // Returns false for a "$last" that has nothing to stand for, whose key is then left out.
    const auto form = [&](Json::Value& value, const std::string* key) {
        if (value.isArray() && key) {
            spliceLast(value, lastAt(placeOf(holder, *key)));
        }
        // {"$last": ...} is the value last sent there, or else what it holds; {"$last by Type": [...]} and
        // {"$last less MID": [...]} are the list last sent there with those elements changed, or without them.
        if (key && isFormerObject(value)) {
            if (const std::optional<bool> filled =
                    fillFormer(value, lastAt(placeOf(holder, *key)), *key, request, source)) {
                return *filled;
            }
        }
        if (!value.isString()) {
            fillIn(value, key ? *key : holder, request, source);
            return true;
        }
        const std::string text = value.asString();
        if (text.starts_with(kParameter)) {
            value = parameterOf(request, text);
        } else if (text.starts_with(kLast)) {
            if (!key) {
                source.fail(value, R"(in a list, "$last" stands alone for the elements of the list last sent there)");
            }
            std::optional<Json::Value> filled = former(value, lastAt(placeOf(holder, *key)), false, source);
            if (!filled) {
                return false;
            }
            value = std::move(*filled);
        }
        return true;
    };
    if (tree.isObject()) {
        for (const std::string& key : tree.getMemberNames()) {
            if (!form(tree[key], &key)) {
                tree.removeMember(key);
            }
        }
    } else if (tree.isArray()) {
        for (Json::ArrayIndex index = 0; index < tree.size(); ++index) {
            if (tree[index].isString()) {
                form(tree[index], nullptr);
            } else {
                fillIn(tree[index], elementOf(holder, index), request, source);
            }
        }
    }
}

const Json::Value* ReplyBook::lastAt(const std::string& place) const {
    const auto last = m_lastSent.find(place);
    return last != m_lastSent.end() ? &last->second : nullptr;
}

std::optional<Json::Value> ReplyBook::former(const Json::Value& written, const Json::Value* own, bool fresh,
                                             const JsonSource& source) const {
    const std::string text = written.asString();
    std::string_view rest = std::string_view(text).substr(kLast.size());
    const auto misread = [&] {
        source.fail(written, R"(a former value reads "$last", "$last-5000", "$last+30 up to 60", )"
                             R"("$last+@Campaign/Salary" or "$last@HeroInfo/Avatar", not )" +
                                 text);
    };
    const Json::Value* last = own;
    // "$last@HeroInfo/Avatar" names the place; without it the value's own is meant.
    if (rest.starts_with('@')) {
        const std::size_t end = std::min(rest.find_first_of("+-, "), rest.size());
        const std::string place(rest.substr(1, end - 1));
        if (!isPlace(place)) {
            misread();
        }
        last = lastAt(place);
        fresh = false;
        rest.remove_prefix(end);
    }
    static const Json::Value noText{""};
    static const Json::Value noNumber{Json::Int64{0}};
    // "$last,37,4003,0,0,0" is the text last sent there with more after it.
    if (rest.starts_with(',')) {
        last = !last && fresh ? &noText : last;
        if (!last || !last->isString()) {
            return std::nullopt;
        }
        const std::string formerText = last->asString();
        return Json::Value(formerText.empty() ? std::string(rest.substr(1)) : formerText + std::string(rest));
    }
    // "$last less 5:18,19" and "$last with 5:3,1004,10,0,2" edit a text of records, and may follow each other.
    if (rest.starts_with(' ') && !rest.starts_with(kUpTo)) {
        const std::optional<std::string> edits = recordsFromPlaces(rest.substr(1), written, source);
        if (!edits) {
            return std::nullopt;
        }
        last = !last && fresh ? &noText : last;
        // Records to come from a place that holds none leave the text as it was.
        if (edits->empty()) {
            return last && last->isString() ? std::optional(*last) : std::nullopt;
        }
        // A former value that is no text is left out, as for a text that grows.
        if (!last || !last->isString()) {
            return std::nullopt;
        }
        auto edited = editRecordsInTurn(last->asString(), *edits);
        if (!edited) {
            source.fail(written,
                        "the text last sent there is not made of records as " + text + " edits: " + last->asString());
        }
        return Json::Value(*edited);
    }
    const auto sum = parseSum(rest);
    if (!sum) {
        misread();
    }
    last = !last && fresh ? &noNumber : last;
    if (!last) {
        return std::nullopt;
    }
    if (sum->isPlain()) {
        return *last;
    }
    const std::optional<std::int64_t> total = addUp(*last, *sum, m_lastSent);
    return total ? std::optional(Json::Value(Json::Int64{*total})) : std::nullopt;
}

std::optional<bool> ReplyBook::fillFormer(Json::Value& value, const Json::Value* own, const std::string& key,
                                          const Json::Value& request, const JsonSource& source) const {
    std::optional<Json::Value> standIn;
    std::vector<std::pair<FormerKey, Json::Value>> edits;
    const Json::Value* last = own;
    for (const std::string& name : value.getMemberNames()) {
        FormerKey form = *parseFormerKey(name);
        if (!form.place.empty()) {
            last = lastAt(form.place);
        }
        if (form.kind == FormerKey::Kind::Value) {
            standIn = std::move(value[name]);
        } else {
            edits.emplace_back(std::move(form), std::move(value[name]));
        }
    }
    if (edits.empty()) {
        if (last) {
            value = *last;
            return true;
        }
        // What stands until a value is sent is filled in as any other.
        value = std::move(*standIn);
        return std::nullopt;
    }
    // The forms of the edits are read even when there is no list yet, so that a mistake shows at once.
    for (const auto& edit : edits) {
        checkForms(edit.second, source);
    }
    Json::Value list;
    if (last && last->isArray()) {
        list = *last;
    } else if (standIn) {
        list = std::move(*standIn);
        fillIn(list, key, request, source);
    } else {
        return false;
    }
    // What goes goes first, so that the same reply may then add an element of that field anew.
    std::stable_partition(edits.begin(), edits.end(),
                          [](const auto& edit) { return edit.first.kind == FormerKey::Kind::Less; });
    for (const auto& [form, given] : edits) {
        editList(list, form, given, key, request, source);
    }
    value = std::move(list);
    return true;
}

void ReplyBook::checkForms(const Json::Value& given, const JsonSource& source) const {
    if (given.isString() && given.asString().starts_with(kLast)) {
        former(given, nullptr, false, source);
    }
    for (const Json::Value& inner : given) {
        checkForms(inner, source);
    }
}

std::optional<Json::Value> ReplyBook::fillElement(const Json::Value& written, const Json::Value* own, bool fresh,
                                                  const std::string& key, const Json::Value& request,
                                                  const JsonSource& source) const {
    if (written.isString() && written.asString().starts_with(kParameter)) {
        return parameterOf(request, written.asString());
    }
    if (written.isString() && written.asString().starts_with(kLast)) {
        return former(written, own, fresh, source);
    }
    if (isFormerObject(written)) {
        Json::Value value = written;
        const std::optional<bool> filled = fillFormer(value, own, key, request, source);
        if (!filled) {
            // The stand-in, filled in as a value of its own.
            return fillElement(value, nullptr, false, key, request, source);
        }
        return *filled ? std::optional(std::move(value)) : std::nullopt;
    }
    if (written.isObject()) {
        // A block is laid over the element's own, key by key, as the element is.
        Json::Value block = own && own->isObject() ? *own : Json::Value(Json::objectValue);
        for (const std::string& name : written.getMemberNames()) {
            const Json::Value* inner = own && own->isObject() && own->isMember(name) ? &(*own)[name] : nullptr;
            if (std::optional<Json::Value> filled = fillElement(written[name], inner, fresh, name, request, source)) {
                block[name] = std::move(*filled);
            } else {
                block.removeMember(name);
            }
        }
        return block;
    }
    Json::Value filled = written;
    if (filled.isArray()) {
        spliceLast(filled, own);
    }
    fillIn(filled, key, request, source);
    return filled;
}

void ReplyBook::editList(Json::Value& list, const FormerKey& form, const Json::Value& edits, const std::string& key,
                         const Json::Value& request, const JsonSource& source) const {
    if (form.kind == FormerKey::Kind::Less) {
        std::vector<Json::Value> gone;
        for (const Json::Value& written : edits) {
            if (std::optional<Json::Value> value = fillElement(written, nullptr, false, key, request, source)) {
                gone.push_back(std::move(*value));
            }
        }
        Json::Value kept(Json::arrayValue);
        for (Json::Value& element : list) {
            if (!element.isObject() || !element.isMember(form.field) ||
                std::ranges::find(gone, element[form.field]) == gone.end()) {
                kept.append(std::move(element));
            }
        }
        list = std::move(kept);
        return;
    }
    for (const Json::Value& written : edits) {
        // An element whose field has no value yet changes nothing.
        const std::optional<Json::Value> id =
            fillElement(written[form.field], nullptr, false, form.field, request, source);
        if (!id || id->isNull()) {
            continue;
        }
        // The element of the same field changes in its place; one without it comes last, its counts from nothing.
        Json::Value* formerElement = nullptr;
        for (Json::Value& element : list) {
            if (element.isObject() && element.isMember(form.field) && element[form.field] == *id) {
                formerElement = &element;
            }
        }
        Json::Value changed = formerElement ? *formerElement : Json::Value(Json::objectValue);
        for (const std::string& name : written.getMemberNames()) {
            const Json::Value* own = formerElement && changed.isMember(name) ? &changed[name] : nullptr;
            std::optional<Json::Value> filled =
                name == form.field ? id : fillElement(written[name], own, !formerElement, name, request, source);
            if (filled) {
                changed[name] = std::move(*filled);
            } else {
                changed.removeMember(name);
            }
        }
        if (formerElement) {
            *formerElement = std::move(changed);
        } else {
            list.append(std::move(changed));
        }
    }
}

void ReplyBook::remember(const Json::Value& tree, const std::string& holder) {
    if (tree.isObject()) {
        for (const std::string& key : tree.getMemberNames()) {
            m_lastSent[placeOf(holder, key)] = tree[key];
            remember(tree[key], key);
        }
    } else if (tree.isArray()) {
        for (Json::ArrayIndex index = 0; index < tree.size(); ++index) {
            // An element is a place of its own, for a case's "sent"; one that a kept list leaves empty changes
            // nothing.
            if (!tree[index].isObject() || !tree[index].empty()) {
                m_lastSent[elementOf(holder, index)] = tree[index];
            }
            remember(tree[index], elementOf(holder, index));
        }
    }
}

namespace {

void checkCaseForm(const Json::Value& choice, const JsonSource& source) {
    const bool hasWhen = choice.isObject() && choice.isMember(kWhen);
    const bool hasSent = choice.isObject() && choice.isMember(kSent);
    if (!choice.isObject() || choice.isMember(kReply) == choice.isMember(kSequence) ||
        choice.size() != 1U + (hasWhen ? 1U : 0U) + (hasSent ? 1U : 0U)) {
        source.fail(choice, R"(a case holds "reply" or "sequence", and may hold "when" and "sent")");
    }
    if (hasWhen && !choice[kWhen].isObject()) {
        source.fail(choice[kWhen], R"("when" takes an object of request parameters)");
    }
    if (hasSent) {
        checkSentPlaces(choice[kSent], source);
    }
    if (choice.isMember(kSequence) && (!choice[kSequence].isArray() || choice[kSequence].empty())) {
        source.fail(choice[kSequence], R"("sequence" takes a list of at least one reply)");
    }
}

} // namespace

std::optional<std::string> ReplyBook::answer(std::string_view key, const Json::Value& request) {
    if (const auto once = m_once.find(key); once != m_once.end()) {
        auto& queue = once->second;
        for (auto source = queue.begin(); source != queue.end(); ++source) {
            if (auto text = choose(**source, request, key)) {
                queue.erase(source);
                return text;
            }
        }
    }
    std::vector<const JsonSource*> sources = m_sets.find(key);
    if (const auto standing = m_standing.find(key); standing != m_standing.end()) {
        sources.insert(sources.begin(), standing->second.begin(), standing->second.end());
    }
    for (const JsonSource* source : sources) {
        if (auto text = choose(*source, request, key)) {
            return text;
        }
    }
    return std::nullopt;
}

void ReplyBook::addOnce(const std::string& key, JsonSource reply) {
    m_once[key].push_back(keep(std::move(reply)));
}

void ReplyBook::addStanding(const std::string& key, JsonSource reply) {
    m_standing[key].push_front(keep(std::move(reply)));
}

std::vector<SourcePlace> ReplyBook::getUnused() const {
    std::vector<SourcePlace> places;
    for (const auto& [key, queue] : m_once) {
        for (const JsonSource* source : queue) {
            places.push_back(source->getStart());
        }
    }
    return places;
}

void ReplyBook::checkFiles() {
    for (const std::string& key : m_sets.listKeys()) {
        for (const JsonSource* file : m_sets.find(key)) {
            if (key.starts_with(kFragmentFolder)) {
                m_sets.expand(file->getRoot(), *file);
            } else {
                check(*file);
            }
        }
    }
}

std::optional<std::string> ReplyBook::choose(const JsonSource& source, const Json::Value& request,
                                             std::string_view key) {
    if (!source.getRoot().isArray()) {
        return send(source.getRoot(), source, request, key);
    }
    for (const Json::Value& choice : source.getRoot()) {
        checkCaseForm(choice, source);
        if (choice.isMember(kWhen) && !matches(request, choice[kWhen], Match::Subset)) {
            continue;
        }
        if (choice.isMember(kSent) && !wasSent(choice[kSent])) {
            continue;
        }
        if (choice.isMember(kReply)) {
            return send(choice[kReply], source, request, key);
        }
        const Json::Value& sequence = choice[kSequence];
        return send(sequence[std::min(m_sequencePositions[&sequence]++, sequence.size() - 1)], source, request, key);
    }
    return std::nullopt;
}

bool ReplyBook::wasSent(const Json::Value& places) const {
    return std::ranges::all_of(places.getMemberNames(), [&](const std::string& place) {
        const auto last = m_lastSent.find(place);
        return matches(last != m_lastSent.end() ? last->second : Json::Value(), places[place], Match::Subset);
    });
}

std::string ReplyBook::send(const Json::Value& reply, const JsonSource& source, const Json::Value& request,
                            std::string_view key) {
    const Json::Value filled = fill(reply, source, request);
    if (filled.isNull()) {
        return {};
    }
    remember(filled, {});
    // The top of a reply is also remembered by its key, so that two replies' blocks of one name stay apart: the
    // "RankList" of 2921 at "2921/RankList".
    for (const std::string& name : filled.getMemberNames()) {
        m_lastSent[placeOf(std::string(key), name)] = filled[name];
    }
    return toOneLine(filled);
}

Json::Value ReplyBook::fill(const Json::Value& reply, const JsonSource& source, const Json::Value& request) {
    if (reply.isNull()) {
        return {};
    }
    Json::Value expanded = m_sets.expand(reply, source);
    // A choice, or an include, may come out as null: no answer, as a null written there would be.
    if (expanded.isNull()) {
        return {};
    }
    if (!expanded.isObject()) {
        source.fail(reply, "a reply is an object, or null for no answer");
    }
    fillIn(expanded, {}, request, source);
    if (const std::optional<std::string> left = formLeftIn(expanded)) {
        source.fail(
            reply, "the reply would send a form as a key, at " + left->substr(1) +
                       R"(: a former value stands only as the value of a key, and an include laid over {"$last": ...} )"
                       "makes it an object of both");
    }
    return expanded;
}

void ReplyBook::check(const JsonSource& source) {
    if (!source.getRoot().isArray()) {
        fill(source.getRoot(), source);
        return;
    }
    for (const Json::Value& choice : source.getRoot()) {
        checkCaseForm(choice, source);
        fill(choice[kReply], source);
        for (const Json::Value& reply : choice[kSequence]) {
            fill(reply, source);
        }
    }
}

const JsonSource* ReplyBook::keep(JsonSource reply) {
    check(reply);
    return &m_added.emplace_back(std::move(reply));
}

void ReplyBook::recordsMisread(const Json::Value& written, const JsonSource& source, std::string_view edits) {
    const std::string text = written.asString();
    // Records taken from a place are named with the form, so that a count of fields that does not fit them shows.
    const std::string taken = text.find(":@") != std::string::npos ? ", which reads $last " + std::string(edits) : "";
    source.fail(written, R"(records are edited by "$last less 5:18,19" or "$last with 5:3,1004,10,0,2", )"
                         "each of that many fields, not " +
                             text + taken);
}

/// In edits of records, "with 4:@Gain/Magics" stands for the records of the text last sent at that place: records
/// gathered in one place join another text at once. An edit whose place holds no records falls away; nothing comes
/// back while a place named has not been sent yet, though the edits must read as edits all the same. A place that
/// holds anything but a text is a mistake.
std::optional<std::string> ReplyBook::recordsFromPlaces(std::string_view edits, const Json::Value& written,
                                                        const JsonSource& source) const {
    const std::vector<std::string> words = splitOn(edits, ' ');
    std::string filled;
    bool sent = true;
    for (std::size_t at = 0; at < words.size(); at += 2) {
        std::string pair = words[at];
        if (at + 1 < words.size()) {
            std::string records = words[at + 1];
            if (const std::size_t from = records.find(":@");
                from != std::string::npos && records.find('/', from) != std::string::npos) {
                const std::string place = records.substr(from + 2);
                const Json::Value* last = lastAt(place);
                if (last && !last->isString()) {
                    source.fail(written, "records are taken from a text, not from " + toOneLine(*last) + " at " +
                                             place + ", in " + written.asString());
                }
                if (!last || last->asString().empty()) {
                    // The edit falls away, but it has to be one: it is tried on a record of zeros.
                    std::size_t width = 0;
                    static_cast<void>(std::from_chars(records.data(), records.data() + from, width));
                    std::string edit = pair + ' ';
                    edit += records.substr(0, from + 1);
                    edit += '0';
                    for (std::size_t field = 1; field < width; ++field) {
                        edit += ",0";
                    }
                    if (!editRecords({}, edit)) {
                        recordsMisread(written, source, edits);
                    }
                    sent = sent && last;
                    continue;
                }
                records = records.substr(0, from + 1) + last->asString();
            }
            pair += ' ' + records;
        }
        filled += (filled.empty() ? "" : " ") + pair;
    }
    // Until every place was sent, only the form of the other edits is known, and the edits as written say more than
    // what is left of them.
    if (!filled.empty() && !editRecordsInTurn({}, filled)) {
        recordsMisread(written, source, sent ? filled : edits);
    }
    return sent ? std::optional(std::move(filled)) : std::nullopt;
}

} // namespace desktop
