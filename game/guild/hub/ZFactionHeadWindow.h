/// Where the guild's master changes its emblem, slogan and notice.
#pragma once

#include "game/foundation/window/ZWindow.h"
#include "game/guild/hub/ZFactionIconDelegate.h"

#include <optional>

namespace engine {
class EditBox;
class Label;
class Sprite;
} // namespace engine

namespace game {

class ZFactionHeadWindow : public ZWindow, public ZFactionIconDelegate {
public:
    ZFactionHeadWindow();
    void onPresented() override;
    void onSelectIconById(int id) override;

    /// While the window is covered, by the emblem grid, a box or the background, the boxes keep what was typed.
    void onEnterForeground() override;
    void onEnterBackground() override;

private:
    void onOKClick();
    void setNoticeInput();

    Label* m_pName = nullptr;
    Sprite* m_pIcon = nullptr;
    Label* m_pFcMemCount = nullptr;
    EditBox* m_pSlog = nullptr;
    EditBox* m_pNotice = nullptr;
    /// What the boxes held when the window was last covered.
    std::optional<std::pair<std::string, std::string>> m_typed;
};

} // namespace game
