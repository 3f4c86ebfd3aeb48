/// What the framework's Java class calls in the library, free of JNI types so that a scripted side can call it too.
#pragma once

#include "platform/files/FileSystem.h"

#include <cstdint>
#include <optional>
#include <string_view>

/// Main thread only, unless a function says otherwise.
namespace zolta::natives {

inline constexpr int kLocaleCommand = -1000;

/// Nothing for a resource that is missing or empty.
std::optional<engine::Bytes> getFileData(std::string_view name);
int requestScreenOrientation();
void setRegistered(bool isRegistered, bool isFakeRegistered);
/// Only `kLocaleCommand` has an effect before the first surface.
void command(int code, std::string_view text);
void notifyForLogin(int code, std::string_view text);
void startGame();
void notification(int code);
/// Any thread. `target` is what came with the request, or 0.
void dataReceived(int action, std::string_view json, std::int64_t target);

} // namespace zolta::natives
