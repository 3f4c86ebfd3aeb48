/// The daily check-in: a calendar of 28 days with each day's reward, and a mark that slides onto today.
#pragma once

#include "game/foundation/window/ZWindow.h"

namespace engine {
class Button;
class Label;
class Sprite;
} // namespace engine

namespace game {

class ZCheckinWindow : public ZDialog {
public:
    static constexpr int kDays = 28;
    static constexpr int kColumns = 7;

    ZCheckinWindow();

    static void show(int today);
    void initWithCurrIndex(int today);
    /// The mark's place for a day of the calendar.
    static Point markPlace(int day);

private:
    void didMoveToWindow(Node* window) override;

    Node* m_pParent = nullptr;
    Sprite* m_pReward = nullptr;
    Label* m_pDate = nullptr;
    Sprite* m_pline = nullptr;
    Button* m_pBtnOk = nullptr;
    Sprite* m_pMark = nullptr;
    /// Holds the icons and separators, which share the props' sheet.
    Node* m_pBatch = nullptr;
    int m_today = 0;
};

} // namespace game
