/// The window in which beads and coins are made into other beads, with a tab for each kind.
#pragma once

#include "game/foundation/window/ZLayerWithTabButton.h"

#include <array>

namespace engine {
class Label;
}

namespace game {

class ZRichSprite;

class ZComposeWindow : public ZLayerWithTabButton {
public:
    ZComposeWindow();

private:
    bool onTabButtonChanged(Button* tab, int index) override;
    void resetUI();
    void showHeavenRecipes();
    void showElementRecipes();
    void onComposeFragClick(int recipeIndex);

    int m_bead = 0;

    Label* m_pCoin = nullptr;
    /// In both blocks the first icon and count are those of the bead to be made.
    Node* m_pFragNode = nullptr;
    std::array<ZRichSprite*, 4> m_pFrag{};
    std::array<Label*, 4> m_pFragNum{};
    Node* m_pKFragNode = nullptr;
    std::array<ZRichSprite*, 5> m_pKFrag{};
    std::array<Label*, 5> m_pKFragNum{};
    std::array<Label*, 2> m_pKCost{};
};

} // namespace game
