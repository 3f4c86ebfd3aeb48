/// The two tabs under which cards and magics are strengthened.
#pragma once

#include "game/foundation/config/Lessons.h"
#include "game/foundation/net/TypedRequests.h"
#include "game/foundation/window/ZWindow.h"

namespace game {

class ZStrongCardWindow;

inline constexpr int kStrengthenGuide = lessons::kStrengthening;

/// A panel is built on first use and then kept, so each tab keeps what was chosen in it.
class ZStrongMainWindow : public ZWindow {
public:
    ZStrongMainWindow();
    ~ZStrongMainWindow() override;
    /// Shows the cards.
    void init() override;

    void setStrongType(ZStrongType type);
    void didMoveToWindow(Node* window) override;

private:
    Node* m_pChildNode = nullptr;
    Ref<ZStrongCardWindow> m_cardPanel;
    Ref<ZStrongCardWindow> m_magicPanel;
};

} // namespace game
