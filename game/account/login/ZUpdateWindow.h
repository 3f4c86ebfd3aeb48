/// Brings the resources up to date when the server says that they are not, and then leads back to the title screen.
#pragma once

#include "game/foundation/dialogs/ZMessageBox.h"

namespace engine {
class ProgressTimer;
}

namespace game {

class ZUpdateWindow : public ZWindow, private ZMessageDelegate {
public:
    // The box's answer below does not hide the layer's own.
    using ZCommonLayer::onOK;
    ZUpdateWindow();

    void onPresented() override { check(); }
    void update(float dt) override;

private:
    void check();
    void updateProgress();
    void finishWith(std::string_view textKey);
    void onOK(ZMessageBox*) override;

    Label* m_pLoadingLabel = nullptr;
    ProgressTimer* m_pLoadingLine = nullptr;
};

} // namespace game
