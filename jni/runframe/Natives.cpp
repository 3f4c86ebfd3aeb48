/*
 * Passes the calls of the Java side on to the game's application and network manager. Commands,
 * login notices and the start of the game need a launched game: `isLaunched` checks that and logs
 * what it turns away, and `shielded` wraps the call that follows. The locale command, the
 * registration flags and received data skip that check, so they are passed on before the launch
 * too.
 */
#include "jni/runframe/Natives.h"

#include "Classes/app/LocaleStrings.h"
#include "Classes/app/ZApplication.h"
#include "Classes/app/ZGameDelegate.h"
#include "Classes/net/ZNetManager.h"
#include "jni/runframe/GameEntry.h"
#include "platform/core/ContentError.h"
#include "platform/core/Log.h"
#include "platform/files/FileUtils.h"

namespace zolta::natives {
namespace {

// Codes should be unique here, since `notification` doesn't stop at the first match. A code that
// isn't listed logs nothing.
constexpr std::pair<int, std::string_view> kNotificationLines[] = {
    {98, "notification: private chat"},
    {99, "notification: new email"},
    {101, "recieved notification: system broadcast: "},
    {102, "notification: server maintain: start after "},
};

/// The Java side has its own life cycle and may call before the first surface has launched the game, or while the
/// launch waits for the list of downloads, when the game has no layers yet and a layout would wait for that list.
bool isLaunched(std::string_view native) {
    const ZApplication* application = ZApplication::getInstance();
    if (application && application->isGameStarted()) {
        return true;
    }
    engine::logError("{} came before the launch and is ignored", native);
    return false;
}

} // namespace

std::optional<engine::Bytes> getFileData(std::string_view name) {
    auto bytes = engine::FileUtils::getInstance().readBytes(name);
    return bytes && !bytes->empty() ? std::move(bytes) : std::nullopt;
}

int requestScreenOrientation() {
    // Qualified, because the plain name would find this function itself and recurse without end.
    return zolta::requestScreenOrientation();
}

void setRegistered(bool isRegistered, bool isFakeRegistered) {
    ZNetManager::getInstance()->setIsRegistered(isRegistered);
    ZNetManager::getInstance()->setIsFakeRegistered(isFakeRegistered);
}

void command(int code, std::string_view text) {
    // Tested before `isLaunched`, so that the locale can be set before the game starts.
    if (code == kLocaleCommand) {
        setLocaleCode(text);
    } else if (isLaunched("commandToNative")) {
        engine::shielded([&] { ZApplication::getInstance()->getGameManager()->onCommand(code, text); });
    }
}

void notifyForLogin(int code, std::string_view text) {
    if (isLaunched("notifyForLoginToNative")) {
        engine::shielded([&] { ZNetManager::getInstance()->onLoginNotice(static_cast<LoginNotice>(code), text); });
    }
}

void startGame() {
    if (isLaunched("startGameToNative")) {
        engine::shielded([] { ZNetManager::getInstance()->onStartGame(); });
    }
}

void notification(int code) {
    for (const auto& [knownCode, line] : kNotificationLines) {
        if (knownCode == code) {
            engine::log("{}", line);
        }
    }
}

void dataReceived(int action, std::string_view json, std::int64_t target) {
    ZNetManager::getInstance()->asyncProcessReceivedData(fromJavaTarget(target), action, json);
}

} // namespace zolta::natives
