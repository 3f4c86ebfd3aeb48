/*
 * Turns each C++ call into one call of a static Java method, described by a constant in
 * RunframeMethods.h, and converts the answer to a C++ type. No state is kept here. The values in
 * each list must follow the order and types of that constant's signature, which is not always the
 * order of the C++ parameters.
 */
#include "Classes/net/JavaBridge.h"

#include "Classes/net/RunframeMethods.h"
#include "platform/core/Clock.h"
#include "platform/files/FileSystem.h"

namespace zolta {

using engine::callJava;

std::int64_t toJavaTarget(ZObject* target) {
    // Passes through intptr_t so that the value survives on 32-bit devices: there 0xF0000000 may
    // be widened with its sign, and fromJavaTarget narrows it to the same address again.
    return reinterpret_cast<std::intptr_t>(target);
}

ZObject* fromJavaTarget(std::int64_t target) {
    return reinterpret_cast<ZObject*>(static_cast<std::intptr_t>(target));
}

void jniInitialize(std::string_view bundleID, std::string_view passportURL, std::string_view devPassportURL,
                   std::string_view socketIPKey, std::string_view socketPortKey, std::string_view extra, bool flag) {
    // The first six values are all strings, so the signature cannot reveal two that have been
    // swapped; the order here is what counts.
    callJava(runframe::kInitialize, {bundleID, passportURL, devPassportURL, socketIPKey, socketPortKey, extra, flag});
}

std::optional<std::string> jniCreateJsonWithAction(int action) {
    return callJava(runframe::kCreateJsonWithAction, {action}).asText();
}

int jniPostRequest(int action, std::string_view json, ZObject* target, bool ignoreDuplicates, int packageLevel,
                   NetMode mode, int actionKey) {
    // Matches the signature (ILjava/lang/String;JZIII)I: the address travels as the J, and the
    // last three integers are package level, mode and action key. The mode goes over as its
    // number, 0 for Http and 1 for Socket.
    return callJava(runframe::kPostRequest, {action, json, toJavaTarget(target), ignoreDuplicates, packageLevel,
                                             static_cast<int>(mode), actionKey})
        .asInt();
}

int jniNewActionKey() {
    return callJava(runframe::kNewActionKey).asInt();
}

void jniClearAll() {
    callJava(runframe::kClearAll);
}

void jniLogin() {
    callJava(runframe::kLogin);
}

void jniLoginWithAccount(std::string_view user, std::string_view password) {
    callJava(runframe::kLoginWithAccount, {user, password});
}

void jniFakeLogin() {
    callJava(runframe::kFakeLogin);
}

void jniFakeLoginWithAccount(std::string_view user, std::string_view password) {
    callJava(runframe::kFakeLoginWithAccount, {user, password});
}

void jniRequestRegisterWithInviteUIDAndSid(std::string_view code, int serverID) {
    // Java takes the server first, so the two arguments change places here.
    callJava(runframe::kRegister, {serverID, code});
}

void jniRequestRegisterWithInviteCode(std::string_view code) {
    callJava(runframe::kRegisterWithInviteCode, {code});
}

void jniRequestRegisterWithParam0(int serverID, int second) {
    callJava(runframe::kRegisterWithServerID, {serverID, second});
}

void jniResetAccount() {
    callJava(runframe::kResetAccount);
}

void jniChangeUsername(std::string_view name, std::string_view newAuthKey) {
    callJava(runframe::kChangeUserInfo, {name, newAuthKey});
}

void jniCloseSocket() {
    callJava(runframe::kCloseSocket);
}

bool jniConnectWithSocket() {
    return callJava(runframe::kConnectWithSocket).asBool();
}

void jniVisitWeb(std::string_view address) {
    callJava(runframe::kVisitWeb, {address});
}

void jniSendMessage(int code, std::string_view json) {
    // The Java method is named from its own side: what is sent here is received there.
    callJava(runframe::kReceiveMessage, {code, json});
}

std::optional<std::string> jniGetUserInfo() {
    return callJava(runframe::kGetUserInfo).asText();
}

std::optional<std::string> jniGetServerList(bool flag) {
    return callJava(runframe::kGetServerList, {flag}).asText();
}

std::optional<std::string> jniGetSystemInfo() {
    return callJava(runframe::kGetSystemInfo).asText();
}

std::string loadFileFromAssets(std::string_view path) {
    const auto bytes = callJava(runframe::kLoadFileFromAssets, {path}).asBytes();
    // An asset that is missing and one that has no bytes give the same result, so a caller cannot
    // tell them apart.
    return bytes ? std::string(engine::asText(*bytes)) : std::string();
}

std::optional<std::string> dateFormat(int time, int style) {
    return callJava(runframe::kFormatDate, {time, style}).asText();
}

std::int64_t secondsSince1970() {
    // Comes from the engine's clock and needs no call into Java.
    return engine::Clock::nowSeconds();
}

std::string adjustText(std::string_view text, std::string_view, int, int, int) {
    // The remaining parameters are left unnamed because they have no effect on the result.
    return std::string(text);
}

} // namespace zolta
