/// One function for each static method of the framework's Java class (docs/java-contract.md).
///
/// A method that the class lacks is logged, and its function gives the empty result: nothing, 0 or false.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace zolta {

class ZObject;

/// How a request leaves the device. Any value but Socket and Default means Http.
enum class NetMode { Default = -1, Http = 0, Socket = 1 };

/// A reply target in the form that Java carries: the whole address, 0 for none. It is not retained on the way.
std::int64_t toJavaTarget(ZObject* target);
ZObject* fromJavaTarget(std::int64_t target);

void jniInitialize(std::string_view bundleID, std::string_view passportURL, std::string_view devPassportURL,
                   std::string_view socketIPKey, std::string_view socketPortKey, std::string_view extra, bool flag);

/// The request template of an action. It may hold the auth key: never log it.
std::optional<std::string> jniCreateJsonWithAction(int action);
/// Non-zero when Java took the request.
int jniPostRequest(int action, std::string_view json, ZObject* target, bool ignoreDuplicates, int packageLevel,
                   NetMode mode, int actionKey);
int jniNewActionKey();
void jniClearAll();

void jniLogin();
void jniLoginWithAccount(std::string_view user, std::string_view password);
void jniFakeLogin();
void jniFakeLoginWithAccount(std::string_view user, std::string_view password);
void jniRequestRegisterWithInviteUIDAndSid(std::string_view code, int serverID);
void jniRequestRegisterWithInviteCode(std::string_view code);
void jniRequestRegisterWithParam0(int serverID, int second);
void jniResetAccount();
void jniChangeUsername(std::string_view name, std::string_view newAuthKey);

void jniCloseSocket();
bool jniConnectWithSocket();

void jniVisitWeb(std::string_view address);
void jniSendMessage(int code, std::string_view json);

/// JSON with "username", "deviceid" and "authkey": never log it.
std::optional<std::string> jniGetUserInfo();
std::optional<std::string> jniGetServerList(bool flag);
std::optional<std::string> jniGetSystemInfo();

/// The bytes of an asset of the application package; empty when there is none.
std::string loadFileFromAssets(std::string_view path);

std::optional<std::string> dateFormat(int time, int style);
std::int64_t secondsSince1970();
/// Gives `text` back unchanged: labels fit their own text.
std::string adjustText(std::string_view text, std::string_view fontName, int fontSize, int width, int height);

} // namespace zolta
