/*
 * Forwards the game's calls to the network manager, the music manager and the application, which
 * hold nearly all the state. The object itself keeps only whether the log-in is a fake one and the
 * two memory sizes; the other services are static and work without an instance. The managers are
 * fetched at each call, so no pointer to them is kept here.
 */
#include "Classes/app/GameServices.h"

#include "Classes/app/ZApplication.h"
#include "Classes/net/ZNetManager.h"
#include "Classes/resources/ZMusicManager.h"
#include "platform/core/DataView.h"
#include "platform/core/Log.h"
#include "platform/files/FileUtils.h"

namespace zolta {
namespace {

// The result is dereferenced unchecked, so the manager must be there by the time a service is
// called.
ZNetManager& net() {
    return *ZNetManager::getInstance();
}

ZMusicManager& music() {
    return *ZMusicManager::getInstance();
}

} // namespace

void GameServices::login() {
    // Set before the call, so that code which runs during the log-in already reads the right kind.
    // It tells which kind was last asked for, not whether it succeeded.
    m_isFake = false;
    net().login();
}

void GameServices::loginWithAccount(std::string_view user, std::string_view password) {
    m_isFake = false;
    net().loginWithAccount(user, password);
}

void GameServices::fakeLogin() {
    // Stays true until a real log-in is asked for or `setIsFake` changes it.
    m_isFake = true;
    net().fakeLogin();
}

void GameServices::fakeLoginWithAccount(std::string_view user, std::string_view password) {
    m_isFake = true;
    net().fakeLoginWithAccount(user, password);
}

bool GameServices::waitingForLogin() {
    return net().waitingForLogin();
}

void GameServices::clearLoginStatus() {
    // Only the manager's status is reset; `m_isFake` keeps its value.
    net().setLoginStatus(LoginStatus::Idle);
}

void GameServices::requestRegisterWithParam0(int serverID, int second) {
    net().requestRegisterWithParam0(serverID, second);
}

void GameServices::requestRegisterWithInviteUID(std::string_view code) {
    net().requestRegisterWithInviteCode(code);
}

void GameServices::requestRegisterWithInviteUIDAndSid(std::string_view code, int serverID) {
    net().requestRegisterWithInviteCodeAndSid(code, serverID);
}

bool GameServices::isRegistered() {
    return net().getIsRegistered();
}

bool GameServices::isFakeRegistered() {
    return net().getIsFakeRegistered();
}

const std::string& GameServices::getUserID() {
    return net().getUID();
}

const std::string& GameServices::getHash() {
    return net().getHash();
}

const std::string& GameServices::getUsername() {
    return net().getUsername();
}

const std::string& GameServices::getDeviceID() {
    return net().getDeviceID();
}

const std::string& GameServices::getAuthKey() {
    return net().getAuthKey();
}

void GameServices::changeUsername(std::string_view name, std::string_view newAuthKey) {
    net().changeUsername(name, newAuthKey);
}

void GameServices::resetAccount() {
    net().resetAccount();
}

void GameServices::setPlatFormAndMarket(int platform, int market) {
    // Called on the class, as in `disableServerList`, so the manager's instance is not fetched for
    // it.
    ZNetManager::setPlatFormAndMarket(platform, market);
}

void GameServices::enableSocket(bool useSocket, bool needRequestIP) {
    net().setUseSocket(useSocket);
    // Written straight into the settings, while the socket switch above goes through the manager's
    // own setter.
    net().getSettings().needRequestIP = needRequestIP;
}

void GameServices::enableHttpReplaceSocket(bool enabled) {
    net().getSettings().enableHttpReplaceSocket = enabled;
}

void GameServices::setHeartBeatInterval(int seconds) {
    net().setHeartBeatInterval(seconds);
}

void GameServices::setProtocolTimeoutInterval(int seconds) {
    net().getSettings().protocolTimeoutInterval = seconds;
}

void GameServices::setReloginInterval(int seconds) {
    // The application compares this with the seconds spent in the background. With 300, a return
    // after 301 seconds asks the game for a new log-in, and one after 300 only reconnects a player
    // who is logged in. The application must have been launched, as its instance is null before
    // that.
    ZApplication::getInstance()->setReloginInterval(seconds);
}

void GameServices::disableServerList() {
    ZNetManager::disableServerList();
}

engine::Dictionary* GameServices::requestServerList(bool flag) {
    return net().requestServerList(flag);
}

void GameServices::registerProtocolDelegate(int action, ZObject* delegate) {
    net().registerProtocolDelegate(action, delegate);
}

void GameServices::unregisterProtocolDelegate(int action, ZObject* delegate) {
    net().unregisterProtocolDelegate(action, delegate);
}

void GameServices::visitWeb(std::string_view address) {
    net().visitWeb(address);
}

void GameServices::sendMessage(int code, const engine::Dictionary* message) {
    net().sendMessage(code, message);
}

void GameServices::addMusic(std::string_view name, int id) {
    // The path is resolved once, at registration, so the files must be resolvable by then. A name
    // "theme.mp3" is looked up as "music/theme.mp3".
    music().addMusic(engine::FileUtils::getInstance().fullPathForFilename("music/" + std::string(name)), id);
}

void GameServices::playMusic(int id, bool loop) {
    music().playMusic(id, loop);
}

std::uint32_t GameServices::playSoundEffect(int id, bool loop) {
    return music().playSoundEffect(id, loop);
}

float GameServices::getBGMusicVolume() {
    return music().getBGMusicVolume();
}

void GameServices::setBGMusicVolume(float volume) {
    music().setBGMusicVolume(volume);
}

float GameServices::getSoundEffectVolume() {
    return music().getSoundEffectVolume();
}

void GameServices::setSoundEffectVolume(float volume) {
    music().setSoundEffectVolume(volume);
}

bool GameServices::memoryIsSafe() {
    // The total starts at -1 and is asked for until a positive number comes back, then kept. A
    // result of 0 or less is therefore asked for, and logged, again at the next call.
    if (m_totalMemory <= 0) {
        m_totalMemory = engine::DataView(net().getSystemInfo())["totalMemory"].asInt();
        engine::log("memory: safe({} M), total({} M)", m_safeMemorySize, m_totalMemory);
    }
    // Compared afresh each time, so a safe size that is set later counts at once. A total equal to
    // the safe size is enough.
    return m_totalMemory >= m_safeMemorySize;
}

} // namespace zolta
