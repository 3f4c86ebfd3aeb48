/// The forge: the hub from which cards and magics are strengthened, sold, split and exchanged.
#pragma once

#include "game/foundation/net/TypedRequests.h"
#include "game/foundation/window/ZWindow.h"

namespace engine {
class Button;
class Label;
} // namespace engine

namespace game {

class ZStrongWindow : public ZWindow {
public:
    ZStrongWindow();
    ~ZStrongWindow() override;
    void init() override;

    void onPresented() override;
    void didMoveToWindow(Node* window) override;

private:
    void showRefreshTime(const Reply& reply);
    void onCardSplitClick();

    Button* m_pBtnStrongCard = nullptr;
    Button* m_pBtnCardSplit = nullptr;
    Label* m_pRefreshTImer = nullptr;
};

} // namespace game
