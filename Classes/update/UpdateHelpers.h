/// What the resource update needs to know of the platform.
#pragma once

#include <string>
#include <string_view>

namespace zolta {

/// `name` inside the update root, which is created if need be; an empty name gives the root itself.
std::string Helper_getPathForName(std::string_view name);
/// Makes the last component of `path` (mode 0700). Returns 0, or -1 on failure, also when it exists already.
int Helper_createDir(const std::string& path);

/// Empty before the first log-in. Main thread only.
std::string Helper_getDeviceID();
/// The resource version shipped inside the application; empty when it has none.
std::string Helper_getBundleVersion();
/// The JSON template of a request. Main thread only.
std::string Helper_createJsonWithAction(int action);

// Hooks for a socket interface of the update, which has none here.
inline int Helper_getSocketHashCode() {
    return 0;
}
inline int Helper_getSocketMemberID() {
    return 0;
}
inline int Helper_sendCmd(std::string_view /*command*/) {
    return 0;
}

} // namespace zolta
