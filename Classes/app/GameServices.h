/// The framework's services as the game delegate offers them: account, connection, sound and memory.
///
/// What needs no state (codecs, JSON, dates, chance) is not repeated here: the functions of Classes/data and
/// Classes/net/JavaBridge.h serve the game under the same names.
#pragma once

#include "platform/core/Dictionary.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace zolta {

class ZObject;

class GameServices {
public:
    // Log-in and registration. A fake log-in is that of a guest.

    void login();
    void loginWithAccount(std::string_view user, std::string_view password);
    void fakeLogin();
    void fakeLoginWithAccount(std::string_view user, std::string_view password);
    bool getIsFake() const { return m_isFake; }
    void setIsFake(bool isFake) { m_isFake = isFake; }
    static bool waitingForLogin();
    static void clearLoginStatus();
    static void requestRegisterWithParam0(int serverID, int second = -1);
    static void requestRegisterWithInviteUID(std::string_view code);
    static void requestRegisterWithInviteUIDAndSid(std::string_view code, int serverID);

    // The account.

    static bool isRegistered();
    static bool isFakeRegistered();
    static const std::string& getUserID();
    static const std::string& getHash();
    static const std::string& getUsername();
    static const std::string& getDeviceID();
    /// A secret: never log it.
    static const std::string& getAuthKey();
    static void changeUsername(std::string_view name, std::string_view newAuthKey);
    static void resetAccount();

    // The connection.

    static void setPlatFormAndMarket(int platform, int market);
    static void enableSocket(bool useSocket, bool needRequestIP);
    static void enableHttpReplaceSocket(bool enabled);
    static void setHeartBeatInterval(int seconds);
    static void setProtocolTimeoutInterval(int seconds);
    static void setReloginInterval(int seconds);
    static void disableServerList();
    static engine::Dictionary* requestServerList(bool flag);
    static void registerProtocolDelegate(int action, ZObject* delegate);
    static void unregisterProtocolDelegate(int action, ZObject* delegate);
    static void visitWeb(std::string_view address);
    static void sendMessage(int code, const engine::Dictionary* message);

    // Sound.

    /// Registers a file of the "music" folder under an id.
    static void addMusic(std::string_view name, int id);
    static void playMusic(int id, bool loop);
    static std::uint32_t playSoundEffect(int id, bool loop);
    static float getBGMusicVolume();
    static void setBGMusicVolume(float volume);
    static float getSoundEffectVolume();
    static void setSoundEffectVolume(float volume);

    // Memory, in megabytes.

    int getSafeMemorySize() const { return m_safeMemorySize; }
    void setSafeMemorySize(int megabytes) { m_safeMemorySize = megabytes; }
    /// Whether the device has at least the safe size.
    bool memoryIsSafe();

    // For platforms that unpack their resources on first start. This one reads them in place.

    static std::string attachPath(std::string_view path) { return std::string(path); }
    static bool isExtendedResources() { return false; }
    static void extendResources(const std::function<int(int)>& /*progress*/, bool /*convert*/) {}

protected:
    ~GameServices() = default;

private:
    bool m_isFake = false;
    int m_safeMemorySize = 1;
    int m_totalMemory = -1;
};

inline int onPercentOfExtendResources(int percent) {
    return percent;
}

} // namespace zolta
