/// The chooser between the two modes in which players fight each other: the ladder and the three-realm contest.
#pragma once

#include "game/foundation/window/ZWindow.h"

namespace engine {
class Button;
}

namespace game {

class ZWeekPvpMain : public ZWindow {
public:
    ZWeekPvpMain();
    void init() override;

    /// The ladder, behind the loading screen.
    void onLeftClick();
    /// The contest, or why it is closed.
    void onRightClick();

    /// Whether the player may enter the contest.
    static bool isRealmsOpen();

private:
    Button* m_pLeft = nullptr;
    Button* m_pRight = nullptr;
};

} // namespace game
