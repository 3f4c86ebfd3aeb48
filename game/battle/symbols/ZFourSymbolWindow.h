/// The hall of the four symbols, from which each is visited.
#pragma once

#include "game/foundation/window/ZWindow.h"

namespace game {

class ZFourSymbolWindow : public ZWindow {
public:
    ZFourSymbolWindow();
    void init() override;
};

} // namespace game
