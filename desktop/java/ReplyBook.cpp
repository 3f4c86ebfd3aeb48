#include "desktop/java/ReplyBook.h"

#include <algorithm>

namespace desktop {
namespace {

constexpr const char* kWhen = "when";
constexpr const char* kReply = "reply";
constexpr const char* kSequence = "sequence";
constexpr std::string_view kParameter = "$request.";
constexpr std::string_view kFragmentFolder = "shared/";

void fillInParameters(Json::Value& tree, const Json::Value& request) {
    for (Json::Value& value : tree) {
        if (value.isString() && value.asString().starts_with(kParameter)) {
            value = request.isObject() ? request[value.asString().substr(kParameter.size())] : Json::Value();
        } else {
            fillInParameters(value, request);
        }
    }
}

void checkCaseForm(const Json::Value& choice, const JsonSource& source) {
    const bool hasWhen = choice.isObject() && choice.isMember(kWhen);
    if (!choice.isObject() || choice.isMember(kReply) == choice.isMember(kSequence) ||
        choice.size() != (hasWhen ? 2U : 1U)) {
        source.fail(choice, R"(a case holds "reply" or "sequence", and may hold "when")");
    }
    if (hasWhen && !choice[kWhen].isObject()) {
        source.fail(choice[kWhen], R"("when" takes an object of request parameters)");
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
            if (auto text = choose(**source, request)) {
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
        if (auto text = choose(*source, request)) {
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

std::optional<std::string> ReplyBook::choose(const JsonSource& source, const Json::Value& request) {
    if (!source.getRoot().isArray()) {
        return toText(source.getRoot(), source, request);
    }
    for (const Json::Value& choice : source.getRoot()) {
        checkCaseForm(choice, source);
        if (choice.isMember(kWhen) && !matches(request, choice[kWhen], Match::Subset)) {
            continue;
        }
        if (choice.isMember(kReply)) {
            return toText(choice[kReply], source, request);
        }
        const Json::Value& sequence = choice[kSequence];
        return toText(sequence[std::min(m_sequencePositions[&sequence]++, sequence.size() - 1)], source, request);
    }
    return std::nullopt;
}

std::string ReplyBook::toText(const Json::Value& reply, const JsonSource& source, const Json::Value& request) {
    if (reply.isNull()) {
        return {};
    }
    Json::Value expanded = m_sets.expand(reply, source);
    if (!expanded.isObject()) {
        source.fail(reply, "a reply is an object, or null for no answer");
    }
    fillInParameters(expanded, request);
    return toOneLine(expanded);
}

void ReplyBook::check(const JsonSource& source) {
    if (!source.getRoot().isArray()) {
        toText(source.getRoot(), source);
        return;
    }
    for (const Json::Value& choice : source.getRoot()) {
        checkCaseForm(choice, source);
        toText(choice[kReply], source);
        for (const Json::Value& reply : choice[kSequence]) {
            toText(reply, source);
        }
    }
}

const JsonSource* ReplyBook::keep(JsonSource reply) {
    check(reply);
    return &m_added.emplace_back(std::move(reply));
}

} // namespace desktop
