/*
 * Builds paths under the release folder and passes the other questions on to the network manager
 * and the bundled assets.
 */
#include "Classes/update/UpdateHelpers.h"

#include "Classes/net/JavaBridge.h"
#include "Classes/net/ZNetManager.h"
#include "platform/files/FileUtils.h"

#include <sys/stat.h>

namespace zolta {

std::string Helper_getPathForName(std::string_view name) {
    std::string root = engine::FileUtils::getWritablePath() + "release/";
    // Runs on each call; for an existing folder it merely fails, which is ignored.
    Helper_createDir(root);
    return root.append(name);
}

int Helper_createDir(const std::string& path) {
    return ::mkdir(path.c_str(), S_IRWXU);
}

std::string Helper_getDeviceID() {
    return ZNetManager::getInstance()->getDeviceID();
}

std::string Helper_getBundleVersion() {
    const std::string bytes = loadFileFromAssets("ResourceVersion");
    // Cuts at the first zero byte; without one, find gives npos and all is kept.
    return bytes.substr(0, bytes.find('\0'));
}

std::string Helper_createJsonWithAction(int action) {
    return ZNetManager::getInstance()->createJsonWithAction(action).value_or("");
}

} // namespace zolta
