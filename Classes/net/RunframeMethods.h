/// The static methods of the framework's Java class (docs/java-contract.md).
#pragma once

#include "platform/java/JavaSide.h"

namespace zolta::runframe {

// Every constant below names the same class, written with slashes as JNI expects. JNI finds a
// method by its exact name and signature, so the mixed capitals of the names must stay as they
// are.
constexpr engine::JavaMethod method(const char* name, const char* signature) {
    return {"com/zolta/runframe/Runframe", name, signature};
}

// Read as six strings and a boolean (Z), with no result (V).
inline constexpr auto kInitialize = method(
    "initialize",
    "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Z)V");
inline constexpr auto kCreateJsonWithAction = method("CreateJsonWithAction", "(I)Ljava/lang/String;");
inline constexpr auto kPostRequest = method("PostRequest", "(ILjava/lang/String;JZIII)I");
inline constexpr auto kNewActionKey = method("NewActionKey", "()I");
inline constexpr auto kClearAll = method("ClearAll", "()V");
inline constexpr auto kLogin = method("Login", "()V");
inline constexpr auto kLoginWithAccount = method("LoginWithAccount", "(Ljava/lang/String;Ljava/lang/String;)V");
inline constexpr auto kFakeLogin = method("FakeLogin", "()V");
inline constexpr auto kFakeLoginWithAccount = method("FakeLoginWithAccount", "(Ljava/lang/String;Ljava/lang/String;)V");
// The integer comes before the string here, unlike in the C++ function that uses it.
inline constexpr auto kRegister = method("register", "(ILjava/lang/String;)V");
inline constexpr auto kRegisterWithInviteCode = method("registerWithInviteCode", "(Ljava/lang/String;)V");
inline constexpr auto kRegisterWithServerID = method("registerWithServerID", "(II)V");
inline constexpr auto kResetAccount = method("ResetAccount", "()V");
inline constexpr auto kChangeUserInfo = method("changeUserInfo", "(Ljava/lang/String;Ljava/lang/String;)V");
inline constexpr auto kCloseSocket = method("closeSocket", "()V");
// The Z after the brackets is a boolean result, read with asBool.
inline constexpr auto kConnectWithSocket = method("connectWithSocket", "()Z");
inline constexpr auto kVisitWeb = method("VisitWeb", "(Ljava/lang/String;)V");
inline constexpr auto kReceiveMessage = method("ReceiveMessage", "(ILjava/lang/String;)V");
inline constexpr auto kGetUserInfo = method("getUserInfo", "()Ljava/lang/String;");
inline constexpr auto kGetServerList = method("getServerList", "(Z)Ljava/lang/String;");
inline constexpr auto kGetSystemInfo = method("getSystemInfo", "()Ljava/lang/String;");
// The result [B is a byte array, so it is read with asBytes and not as text.
inline constexpr auto kLoadFileFromAssets = method("loadFileFromAssets", "(Ljava/lang/String;)[B");
inline constexpr auto kFormatDate = method("formatDate", "(II)Ljava/lang/String;");

} // namespace zolta::runframe
