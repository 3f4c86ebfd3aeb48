/// The deck editor for magics.
#pragma once

#include "game/battle/deck/ZConfigCardWindow.h"

namespace game {

class ZConfigMagicWindow : public ZConfigCardWindow {
public:
    ZConfigMagicWindow() { setCellType(ZSelType::Magics); }

    /// Ready to be presented.
    static Ref<ZConfigMagicWindow> create();

    void init() override;

private:
    /// A deck may be without magics, but cannot hold one twice.
    void onSaveClick() override;
};

} // namespace game
