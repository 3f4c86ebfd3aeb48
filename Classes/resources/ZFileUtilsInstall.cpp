/*
 * Connects the resolver to the update manager's downloads and the application's screen type.
 */
#include "Classes/app/ZApplication.h"
#include "Classes/resources/ZFileUtils.h"
#include "Classes/update/UpdateManager.h"

namespace zolta {

void ZFileUtils::initUserFileUtils() {
    const auto findDownload = [](std::string_view name) { return UpdateManager::sharedInstance()->pathForName(name); };
    // Gives false while there is no application, so "_ld" variants are then tried first.
    const auto isRetinaScreen = [] {
        const ZApplication* application = ZApplication::getInstance();
        return application && application->getRetinaScreen();
    };
    setInstance(std::make_unique<ZFileUtils>(findDownload, isRetinaScreen));
}

} // namespace zolta
