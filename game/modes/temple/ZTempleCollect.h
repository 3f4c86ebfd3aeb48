/// What collecting the temple's board gave: the magics and stones kept, what was sold, and the coins. A touch anywhere
/// slides it away.
#pragma once

#include "game/foundation/window/ZWindow.h"

namespace engine {
class Label;
}

namespace game {

class ZTempleCollect : public ZDialog {
public:
    ZTempleCollect();

    /// The reply of the collection: "Magic", "Bead" and "Other" list {"ID", "Num"}; "Coin" is the coins for the rest.
    void initWithGainInfo(DataView gains);

private:
    void onTouched();

    Node* m_pCollectNode = nullptr;
    Node* m_pCollectItem = nullptr;
    Node* m_pSellNode = nullptr;
    Node* m_pSellItem = nullptr;
    Node* m_pGainNode = nullptr;
    Node* m_pActionNode = nullptr;
    Label* m_pGainCoin = nullptr;
    bool m_isLeaving = false;
};

} // namespace game
