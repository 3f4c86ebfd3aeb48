/// The peach feast: twice a day, at noon and in the evening, a peach restores energy.
#pragma once

#include "game/shop/events/ZActiveRootLayer.h"

namespace engine {
class Button;
class Label;
class Sprite;
} // namespace engine

namespace game {

class ZActivePeach : public ZActiveRootLayer {
public:
    ZActivePeach();

    void refresh() override { resetUI(false); }
    void resetUI(bool rewind) override;
    void schedulerActiveTimer() override;
    void onEatPeach();

private:
    /// Shows one feast's status on its pair of labels; true when its peach can be eaten now.
    bool showStatus(int status, Label* desc, Label* state) const;

    Label* m_pNoon = nullptr;
    Label* m_pNoonDesc = nullptr;
    Label* m_pAfter = nullptr;
    Label* m_pAfterDesc = nullptr;
    Button* m_pBtnEat = nullptr;
    Sprite* m_pPeachIcon = nullptr;
};

} // namespace game
