/*
 * Starts a version check and then polls the update manager each frame, showing its progress until
 * it reports success or failure. check starts both the request and the polling, and update reacts
 * to the manager's state. finishWith stops the polling and opens a message box, whose answer
 * arrives in onOK. From there a failure leads back to check, and any other state informs the game
 * manager and closes the window.
 */
#include "game/account/login/ZUpdateWindow.h"

#include "Classes/update/UpdateManager.h"
#include "game/foundation/Openers.h"
#include "game/foundation/manager/BuildSettings.h"
#include "game/foundation/manager/ZGameManager.h"
#include "game/foundation/text/ZLocalString.h"
#include "game/foundation/window/Build.h"
#include "platform/render/ProgressTimer.h"
#include "platform/text/Label.h"

namespace game {
namespace {

const Registered<ZUpdateWindow> kRegistered;

const screens::Provider kCreatesUpdateWindow(screens::createUpdateWindow,
                                             []() -> Ref<ZWindow> { return build<ZUpdateWindow>(); });

// How this build is known to the update service.
constexpr int kDeviceType = 1;
constexpr int kGameCode = 110;
constexpr int kPlatform = 0;
constexpr int kMarket = 0;

UpdateManager& updates() {
    return *UpdateManager::sharedInstance();
}

} // namespace

ZUpdateWindow::ZUpdateWindow() {
    bind("m_pLoadingLabel", m_pLoadingLabel);
    bind("m_pLoadingLine", m_pLoadingLine);
    load("UpdateWindow.ccbi", {"ui/start960.plist"});
    m_pLoadingLine->setPercentage(0);
}

void ZUpdateWindow::check() {
    updates().checkVersion(build_settings::get(build_settings::kUpdateUrl), kDeviceType, kGameCode, kPlatform, kMarket);
    scheduleUpdate();
}

void ZUpdateWindow::update(float) {
    switch (updates().state()) {
    case UM_STATE::Downloading:
        updateProgress();
        break;
    case UM_STATE::Done:
        finishWith("ZUPDATE_SUCCESS");
        break;
    case UM_STATE::Failed:
        finishWith("ZUPDATE_DOWNLOAD_ERR_RETRY");
        break;
    // Other states leave the screen as it is, and the polling goes on.
    default:
        break;
    }
}

void ZUpdateWindow::updateProgress() {
    const int percent = updates().progress();
    m_pLoadingLabel->setString(text("ZUPDATE_DOWNLOAD", percent));
    m_pLoadingLine->setPercentage(static_cast<float>(percent));
    // At 0 percent the text is set but the label is not switched on. Once shown, it stays on.
    if (percent >= 1) {
        m_pLoadingLabel->setVisible(true);
    }
}

void ZUpdateWindow::finishWith(std::string_view textKey) {
    // Has to come first: the state remains Done or Failed, so the next frame would open another
    // box.
    unscheduleUpdate();
    ZMessageBox::show(text(textKey), text("ZCOM_TIP_MSG"), ZMessageBox::Buttons::Ok, this);
}

void ZUpdateWindow::onOK(ZMessageBox*) {
    // Asks the manager again instead of remembering which text was shown. For a retry it is
    // cleaned first, then the bar is redrawn from its progress, and check resumes the polling that
    // finishWith stopped.
    if (updates().state() == UM_STATE::Failed) {
        updates().clean();
        updateProgress();
        check();
    } else {
        ZGameManager::getInstance()->onUpdateFinished();
        dismissRootLayer(Fade::No);
    }
}

} // namespace game
