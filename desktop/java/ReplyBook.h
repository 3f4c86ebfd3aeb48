/// Chooses the scripted reply to a request (docs/replies.md).
#pragma once

#include "desktop/java/ReplySets.h"

#include <deque>
#include <list>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace desktop {

/// A key is an action id ("1801") or the path of any other file of a reply folder ("java/login").
/// Everything here throws Mistake.
class ReplyBook {
public:
    ReplyBook() {
        m_sets.chooseBy([this](const Json::Value& places) { return wasSent(places); });
    }
    ReplyBook(const ReplyBook&) = delete;
    ReplyBook& operator=(const ReplyBook&) = delete;

    ReplySets& getSets() { return m_sets; }

    /// The reply's JSON text, which is empty for a scripted "no answer". Nothing when no reply is scripted.
    std::optional<std::string> answer(std::string_view key, const Json::Value& request);

    /// Puts a reply, in any form that a file may have, before the folders: for one request, or for all to come.
    void addOnce(const std::string& key, JsonSource reply);
    void addStanding(const std::string& key, JsonSource reply);
    /// Where the replies for one request stand that nothing has asked for yet.
    std::vector<SourcePlace> getUnused() const;

    /// Reads every file of every folder and throws at the first mistake.
    void checkFiles();

private:
    std::optional<std::string> choose(const JsonSource& source, const Json::Value& request, std::string_view key);
    /// The reply with its forms filled in; null for "no answer".
    Json::Value fill(const Json::Value& reply, const JsonSource& source, const Json::Value& request = {});
    void fillIn(Json::Value& tree, const std::string& holder, const Json::Value& request,
                const JsonSource& source) const;
    /// Fills in a reply that goes out and remembers what it holds, for "$last".
    std::string send(const Json::Value& reply, const JsonSource& source, const Json::Value& request,
                     std::string_view key);
    const Json::Value* lastAt(const std::string& place) const;
    /// The edits of records with "4:@Gain/Magics" filled in from the text last sent there; nothing until it was sent.
    /// Edits that do not read as edits are a mistake either way.
    std::optional<std::string> recordsFromPlaces(std::string_view edits, const Json::Value& written,
                                                 const JsonSource& source) const;
    /// Reports an edit of records that does not read as one; `edits` as filled in from the places it names.
    [[noreturn]] static void recordsMisread(const Json::Value& written, const JsonSource& source,
                                            std::string_view edits);
    /// What a "$last..." text stands for, `own` being what was last sent at its own place; nothing leaves its key out.
    /// `fresh` stands for a new element of a list edit, whose own value counts from 0 or from an empty text.
    std::optional<Json::Value> former(const Json::Value& written, const Json::Value* own, bool fresh,
                                      const JsonSource& source) const;
    /// Fills in {"$last": ...}, {"$last by Type": [...]} and {"$last less MID": [...]} from `own` or the place
    /// they name. False leaves the key out; nothing means that `value` now holds the stand-in, to be filled in as any
    /// value.
    std::optional<bool> fillFormer(Json::Value& value, const Json::Value* own, const std::string& key,
                                   const Json::Value& request, const JsonSource& source) const;
    void editList(Json::Value& list, const FormerKey& form, const Json::Value& edits, const std::string& key,
                  const Json::Value& request, const JsonSource& source) const;
    /// A value of an element of a list edit as it goes out, laid over `own`, what the element held there (null for
    /// nothing). A "$request.X" is the request's as it is, even a text that looks like a form; a block is laid over
    /// the element's block. Nothing leaves the key out.
    std::optional<Json::Value> fillElement(const Json::Value& written, const Json::Value* own, bool fresh,
                                           const std::string& key, const Json::Value& request,
                                           const JsonSource& source) const;
    /// Reads every "$last" text in `given`, so that a malformed one shows before there is anything to fill in.
    void checkForms(const Json::Value& given, const JsonSource& source) const;
    void remember(const Json::Value& tree, const std::string& holder);
    /// Whether the replies sent so far last held those values at those places ("sent" of a case).
    bool wasSent(const Json::Value& places) const;
    void check(const JsonSource& source);
    const JsonSource* keep(JsonSource reply);

    ReplySets m_sets;
    std::list<JsonSource> m_added;
    std::map<std::string, std::deque<const JsonSource*>, std::less<>> m_once;
    std::map<std::string, std::deque<const JsonSource*>, std::less<>> m_standing;
    std::map<const Json::Value*, Json::ArrayIndex> m_sequencePositions;
    /// What the replies sent last held under each key, as "WareHouseInfo/Coin".
    std::map<std::string, Json::Value> m_lastSent;
};

} // namespace desktop
