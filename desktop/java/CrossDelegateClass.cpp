/*
 * Answers the numbered commands that the game sends to its Java side, using the scripted replies.
 * `invoke` asks the script first, then either returns its reply, computes a date, or queues the
 * reply to come back to the game later as a command of its own. Commands that would need a real
 * phone are also described in the log. Requests and replies are JSON objects, and a reply that is
 * anything else counts as none.
 */
#include "desktop/java/CrossDelegateClass.h"

#include "Classes/net/ZNetManager.h"
#include "game/foundation/manager/JavaCommand.h"
#include "jni/runframe/Natives.h"
#include "platform/core/Log.h"

#include <fmt/chrono.h>

namespace desktop {
namespace {

using game::GameCommand;
using game::JavaCommand;

/// The commands whose reply is not their answer, but comes back later as a command to the game.
const std::map<JavaCommand, GameCommand> kFollowUps{
    {JavaCommand::StartStore, GameCommand::ProductList},
    {JavaCommand::BuyProduct, GameCommand::PurchaseOutcome},
    {JavaCommand::RequestLineFriends, GameCommand::LineFriends},
    {JavaCommand::PostLineFeed, GameCommand::LineFeedOutcome},
    {JavaCommand::PostLineMessage, GameCommand::LineMessageOutcome},
};

// A missing field is null to JsonCpp, which converts to empty text. Arrays and objects do not
// convert, so they are shown as JSON.
std::string fieldOf(const Json::Value& request, const char* key) {
    const Json::Value& value = request[key];
    return value.isConvertibleTo(Json::stringValue) ? value.asString() : toOneLine(value);
}

/// What a phone does for the commands that this side cannot carry out, said in the log instead. {} is the field.
const std::map<JavaCommand, std::pair<const char*, const char*>> kPhoneWould{
    {JavaCommand::ShowNews, {"show the news", nullptr}},
    {JavaCommand::ShowChat, {"open the chat", nullptr}},
    {JavaCommand::ShowHelp, {"show the help at {}", "URL"}},
    {JavaCommand::SocialShowMain, {"show the social network's own page", nullptr}},
    {JavaCommand::SocialShowToolBar, {"show (1) or hide (0) the social network's tool bar: {}", "show"}},
    {JavaCommand::SendInvitation, {"send an invitation as a text message: {}", "msg"}},
    {JavaCommand::SendMicroblogInvitation, {"post to the microblog: {}", "msg"}},
    {JavaCommand::AddLocalNotification, {"remind the player: {}", "Content"}},
    {JavaCommand::Exit, {"offer to leave the game", nullptr}},
};

// Puts the local time into the requested pattern. On the ninth of March, `dd/MM` becomes `09/03`.
// Case tells months (`MM`) from minutes (`mm`), and hours run from 00 to 23.
std::string formatDate(const Json::Value& request) {
    const std::tm time = fmt::localtime(std::time_t{request["Time"].asInt()});
    // `std::tm` counts years from 1900 and months from zero, hence the additions.
    const std::pair<std::string_view, int> fields[] = {{"yyyy", time.tm_year + 1900}, {"MM", time.tm_mon + 1},
                                                       {"dd", time.tm_mday},          {"hh", time.tm_hour},
                                                       {"mm", time.tm_min},           {"ss", time.tm_sec}};
    std::string text = request["Format"].asString();
    for (const auto& [pattern, value] : fields) {
        // Only the first occurrence of a pattern is replaced, and one that is absent is passed
        // over.
        if (const auto place = text.find(pattern); place != std::string::npos) {
            text.replace(place, pattern.size(), fmt::format("{:02}", value));
        }
    }
    Json::Value answer;
    answer["Time"] = text;
    return toOneLine(answer);
}

} // namespace

CrossDelegateClass::CrossDelegateClass(ScriptedJava& java) : m_java(java) {
    // The handler holds `this`, so this object has to stay alive and in place for as long as the
    // Java side may call it.
    m_java.define(game::kNativeInvoke, [this](ScriptedJava::Arguments in) {
        // Absent text or JSON that is not an object becomes an empty object, so that `invoke` can
        // look up fields without JsonCpp throwing.
        const Json::Value request = parseJson(in[1].asText().value_or(""));
        return invoke(in[0].asInt(), request.isObject() ? request : Json::objectValue);
    });
}

engine::JavaValue CrossDelegateClass::invoke(int number, const Json::Value& request) {
    const auto command = static_cast<JavaCommand>(number);
    // The script's key for the command: number 7 is looked up as `commands/7`.
    const std::string key = fmt::format("commands/{}", number);
    const std::optional<std::string> text = m_java.ask(key, request);
    if (const auto phoneWould = kPhoneWould.find(command); phoneWould != kPhoneWould.end()) {
        const auto [deed, field] = phoneWould->second;
        engine::log("java: a phone would {}", field ? fmt::format(fmt::runtime(deed), fieldOf(request, field)) : deed);
    }
    // Computed only when the script is silent, so a script can still fix the date that the game
    // sees.
    if (!text && command == JavaCommand::FormatDate) {
        return formatDate(request);
    }
    // No reply parses to something that is not an object, so it leaves here too. Past this point
    // `text` is known to hold a value.
    Json::Value reply = parseJson(text.value_or(""));
    if (!reply.isObject()) {
        return {};
    }

    if (const auto followUp = kFollowUps.find(command); followUp != kFollowUps.end()) {
        // The outcome has to tell which message it belongs to, so the template and the first
        // recipient are copied from the request over whatever the script says.
        if (command == JavaCommand::PostLineMessage) {
            reply["templateID"] = request["templateID"];
            reply["mids0"] = request["toMids"][0];
        }
        // The code and the JSON are captured by value, because the call runs after this function
        // has returned.
        m_java.later(key, [code = static_cast<int>(followUp->second), json = toOneLine(reply)] {
            zolta::natives::command(code, json);
        });
        // The game gets no answer now; the outcome arrives only through the queued command.
        return {};
    }
    const bool isLogin = command == JavaCommand::SocialLogin || command == JavaCommand::SocialShowLogin;
    // A missing `result` counts as 0, which brings no notice. With `result` 1 and a `STATE`, the
    // whole reply is also sent later as a login notice.
    if (isLogin && reply.get("result", 0) != 0 && reply.isMember("STATE")) {
        m_java.later(key, [text] {
            zolta::natives::notifyForLogin(static_cast<int>(zolta::LoginNotice::LastUserState), *text);
        });
    }
    // The script's text goes back as written, not as parsed and printed again.
    return text;
}

} // namespace desktop
