/// The panel behind the city's menu button: handbooks, achievements, replays, selling, friends, mail and settings.
#pragma once

#include "game/foundation/window/ZWindow.h"

#include <array>

namespace engine {
class Button;
}

namespace game {

class ZMainMenu : public ZWindow {
public:
    ZMainMenu();

    static bool hasUnreadMail();

private:
    void notifyMailChange();

    std::array<Button*, 11> m_pBtns{};
};

} // namespace game
