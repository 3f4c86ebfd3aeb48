/// The guardian of the next layer of the hell tower, or the word that the layer is passed.
#pragma once

#include "game/foundation/list/ZTableViewCell.h"
#include "game/foundation/model/ZPlayer.h"

#include <array>
#include <vector>

namespace engine {
class Label;
}

namespace game {

class ZRichSprite;

class ZHellCell : public ZTableViewCell {
public:
    ZHellCell();

    void setLayer(int layer) { m_layer = layer; }
    void setPass(bool passed) { m_pass = passed; }
    void setGuardian(ZPlayer* guardian) { m_guardian = guardian; }
    /// The window's list, which outlives the cell's use of it.
    void setCards(const std::vector<int>* cards) { m_cards = cards; }
    bool isReady() const { return m_ready; }

    void resetUI();

private:
    void onChallengeClick();

    Label* m_pTitle = nullptr;
    Label* m_pPassInfo = nullptr;
    std::array<ZRichSprite*, 4> m_pIcon{};
    Node* m_pPassNode = nullptr;
    Node* m_pHellNode = nullptr;

    int m_layer = 0;
    bool m_pass = false;
    Ref<ZPlayer> m_guardian;
    const std::vector<int>* m_cards = nullptr;
    /// Cleared by a challenge, until its reply: a second tap before it does nothing.
    bool m_ready = true;
};

} // namespace game
