/*
 * Answers the calls the game makes to its Java class from scripted replies. The constructor
 * registers a handler for each method with ScriptedJava, and start then reads the locale and the
 * account from the scripts and hands them to the native side. Login and registration handlers go
 * through logIn, and game requests go through postRequest, which delivers the reply and any pushed
 * messages. The handlers share m_account and m_lastActionKey, and they capture this object, so it
 * has to stay in place while they can be called.
 */
#include "desktop/java/RunframeClass.h"

#include "Classes/net/RunframeMethods.h"
#include "Classes/net/ZNetManager.h"
#include "jni/runframe/Natives.h"
#include "platform/core/Log.h"
#include "platform/core/Numbers.h"
#include "platform/files/FileUtils.h"

#include <fmt/chrono.h>

namespace desktop {
namespace {

namespace natives = zolta::natives;
namespace runframe = zolta::runframe;
using engine::JavaValue;
using zolta::LoginNotice;

constexpr const char* kLoginKey = "java/login";
constexpr const char* kRegisterKey = "java/register";
/// What the template and the HTTP form add to the game's own parameters.
constexpr const char* kTransportKeys[] = {"ACTION",      "ACTION_KEY", "AUTH_KEY",
                                          "GAMEPLAY_ID", "COM_TYPE",   "PackageLevel"};

// A Java null or a value without text reads as an empty text.
std::string textOf(const JavaValue& value) {
    return value.asText().value_or("");
}

Json::Value object(std::initializer_list<std::pair<const char*, Json::Value>> members) {
    Json::Value result(Json::objectValue);
    for (const auto& [key, value] : members) {
        result[key] = value;
    }
    return result;
}

Json::Value parseObject(std::string_view text) {
    const Json::Value value = parseJson(text);
    // Anything but an object becomes an empty one, so callers can look up keys without a type
    // check; jsoncpp refuses a key lookup on a list or a plain value.
    return value.isObject() ? value : object({});
}

/// "" stands for Java's null.
JavaValue nullIfEmpty(std::optional<std::string> text) {
    return text && !text->empty() ? JavaValue(std::move(*text)) : JavaValue();
}

LoginNotice noticeFor(const Json::Value& reply) {
    // An integer "notice" in the reply decides by itself. Otherwise ACTION_COM does: 0 or no such
    // key gives SocketLoggedIn, and any other value, such as 5, gives Failed. Succeeded therefore
    // comes only from an explicit "notice".
    if (reply["notice"].isInt()) {
        return static_cast<LoginNotice>(reply["notice"].asInt());
    }
    return reply.get("ACTION_COM", 0) == 0 ? LoginNotice::SocketLoggedIn : LoginNotice::Failed;
}

} // namespace

RunframeClass::RunframeClass(ScriptedJava& java) : m_java(java) {
    defineAccountMethods();
    defineRequestMethods();
    defineDeviceMethods();
}

void RunframeClass::start() {
    // No reply, an empty one and one that is no object all read as an empty object, so the scripts
    // for start are optional.
    const auto read = [this](const char* key) { return parseObject(m_java.answer(key).value_or("")); };
    if (const Json::Value locale = read("java/getSystemInfo")["locale"]; locale.isString()) {
        natives::command(natives::kLocaleCommand, locale.asString());
    }
    m_account = read("java/account");
    // Compared with true, so a missing flag, or one of another type, counts as false.
    natives::setRegistered(m_account["registered"] == true, m_account["fakeRegistered"] == true);
}

void RunframeClass::defineAccountMethods() {
    // One pass defines the real methods and one the fake ones. Both ask for the same key, and
    // "Fake" in the request tells them apart.
    for (const bool isFake : {false, true}) {
        m_java.defineVoid(isFake ? runframe::kFakeLogin : runframe::kLogin, [this, isFake](Arguments) {
            logIn(kLoginKey, object({{"Fake", isFake}}));
        });
        m_java.defineVoid(
            isFake ? runframe::kFakeLoginWithAccount : runframe::kLoginWithAccount, [this, isFake](Arguments in) {
                logIn(kLoginKey, object({{"Fake", isFake}, {"User", textOf(in[0])}, {"Password", textOf(in[1])}}));
            });
    }
    // The three ways to register share one key and differ in the parameters present, by which the
    // cases of the reply file can choose.
    m_java.defineVoid(runframe::kRegister, [this](Arguments in) {
        logIn(kRegisterKey, object({{"ServerID", in[0].asInt()}, {"InviteCode", textOf(in[1])}}));
    });
    m_java.defineVoid(runframe::kRegisterWithInviteCode, [this](Arguments in) {
        logIn(kRegisterKey, object({{"InviteCode", textOf(in[0])}}));
    });
    m_java.defineVoid(runframe::kRegisterWithServerID, [this](Arguments in) {
        logIn(kRegisterKey, object({{"ServerID", in[0].asInt()}}));
    });
    m_java.define(runframe::kConnectWithSocket,
                  [this](Arguments) { return logIn("java/connectWithSocket", object({})); });
    m_java.defineVoid(runframe::kCloseSocket, [this](Arguments) {
        engine::log("java: the socket would close");
        m_java.note("java/closeSocket");
    });
    m_java.defineVoid(runframe::kResetAccount, [this](Arguments) { m_java.note("java/ResetAccount"); });
    m_java.defineVoid(runframe::kChangeUserInfo, [this](Arguments in) {
        // Changes the account in memory, so later getUserInfo calls return the new values and
        // later requests carry the new key as AUTH_KEY.
        m_account["username"] = textOf(in[0]);
        m_account["authkey"] = textOf(in[1]);
        m_java.note("java/changeUserInfo", object({{"username", textOf(in[0])}, {"authkey", textOf(in[1])}}));
    });
    m_java.define(runframe::kGetUserInfo, [this](Arguments) { return toOneLine(m_account); });
    m_java.define(runframe::kGetServerList, [this](Arguments in) {
        return nullIfEmpty(m_java.ask("java/getServerList", object({{"Fake", in[0].asBool()}})));
    });
}

void RunframeClass::defineRequestMethods() {
    m_java.define(runframe::kCreateJsonWithAction, [this](Arguments in) {
        return toOneLine(object({{"ACTION", in[0].asInt()},
                                 {"ACTION_KEY", ++m_lastActionKey},
                                 {"AUTH_KEY", m_account.get("authkey", "")},
                                 {"GAMEPLAY_ID", m_account.get("deviceid", "")}}));
    });
    m_java.define(runframe::kNewActionKey, [this](Arguments) { return ++m_lastActionKey; });
    // The return value is 1 whether or not a reply is scripted; the reply itself goes to the
    // target through deliver.
    m_java.define(runframe::kPostRequest, [this](Arguments in) {
        postRequest(in[0].asInt(), textOf(in[1]), in[2].asLong());
        return 1;
    });
    // Requests are not dropped: each target waits for its reply.
    m_java.defineVoid(runframe::kClearAll, [this](Arguments) { m_java.note("java/ClearAll"); });
}

void RunframeClass::defineDeviceMethods() {
    m_java.defineVoid(runframe::kInitialize, [this](Arguments in) {
        m_java.note("java/initialize", object({{"BundleID", textOf(in[0])}, {"PassportURL", textOf(in[1])}}));
    });
    m_java.defineVoid(runframe::kVisitWeb, [this](Arguments in) {
        engine::log("java: a browser would open {}", textOf(in[0]));
        m_java.note("java/VisitWeb", object({{"URL", textOf(in[0])}}));
    });
    m_java.defineVoid(runframe::kReceiveMessage, [this](Arguments in) {
        m_textFields.receive(static_cast<zolta::ViewMessage>(in[0].asInt()), textOf(in[1]));
    });
    m_java.define(runframe::kGetSystemInfo,
                  [this](Arguments) { return nullIfEmpty(m_java.ask("java/getSystemInfo")); });
    m_java.define(runframe::kLoadFileFromAssets, [](Arguments in) {
        // The name is appended directly, so the separator has to come from the package path or
        // from the name.
        return engine::readFileBytes(engine::FileUtils::getPackagePath() + textOf(in[0]));
    });
    m_java.define(runframe::kFormatDate, [](Arguments in) {
        // Takes seconds since the epoch and shows them in the local time zone. A second argument
        // of 0 gives the day alone; any other value adds the time of day.
        const std::tm time = fmt::localtime(std::time_t{in[0].asInt()});
        return in[1].asInt() == 0 ? fmt::format("{:%F}", time) : fmt::format("{:%F %T}", time);
    });
}

bool RunframeClass::logIn(const std::string& key, const Json::Value& request) {
    // A missing script and a scripted "no answer" end alike here: no notice is sent and the result
    // is false.
    const std::string text = m_java.ask(key, request).value_or("");
    if (text.empty()) {
        engine::log("java: {} gets no answer", key);
        return false;
    }
    const LoginNotice notice = noticeFor(parseObject(text));
    // The closure holds copies of the notice and the text, as it may run after this call has
    // returned. The notice goes out before the game starts.
    m_java.later(key, [notice, text] {
        natives::notifyForLogin(static_cast<int>(notice), text);
        if (notice == LoginNotice::Succeeded) {
            natives::startGame();
        }
    });
    // True means that an answer was found, not that the login succeeded: a Failed notice returns
    // true as well.
    return true;
}

void RunframeClass::postRequest(int action, const std::string& json, std::int64_t target) {
    Json::Value request = parseObject(json);
    // The parameters may come wrapped as JSON text under DE_VALUE; the inner object then replaces
    // the outer one.
    if (request.isMember("DE_VALUE")) {
        request = parseObject(request["DE_VALUE"].asString());
    }
    // Runs after the unwrapping, so it clears the inner object too: {"ACTION": 1801, "MailID": 3}
    // is matched as {"MailID": 3}.
    for (const char* key : kTransportKeys) {
        request.removeMember(key);
    }
    const auto reply = m_java.ask(std::to_string(action), request);
    if (!reply) {
        engine::logError("java: no reply is scripted for action {}", action);
    }
    // Delivered even when nothing is scripted, as an empty text, since the target waits for a
    // reply.
    m_java.deliver(action, reply.value_or(""), target);

    // Pushes follow only a scripted reply whose ACTION_COM is 0 or absent, and they go out after
    // the reply itself.
    if (reply && parseObject(*reply).get("ACTION_COM", 0) == 0) {
        const auto pushes = m_java.answer(fmt::format("pushes/{}", action), request);
        const Json::Value messages = parseObject(pushes.value_or(""));
        for (const std::string& pushed : messages.getMemberNames()) {
            // Each key of the pushes file is an action id and its value the message: {"1900":
            // {...}} is delivered as action 1900, with 0 for a target because no request waits for
            // it. The keys come in text order, so "1900" goes before "200".
            m_java.deliver(engine::parseInt(pushed), toOneLine(messages[pushed]), 0);
        }
    }
}

} // namespace desktop
