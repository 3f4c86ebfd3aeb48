/// The window in which a card's next feature is unlocked, for coins, beads and up to two cards or magics.
#pragma once

#include "game/battle/awaken/Materials.h"
#include "game/battle/select/ZSelectWindow.h"
#include "game/foundation/dialogs/ZMessageBox.h"

namespace engine {
class ProgressTimer;
}

namespace game {

class ZCardDetailCell;
class ZRichSprite;

class ZCardAwakeWindow : public ZWindow, public ZSelectDelegate, public ZMessageDelegate {
public:
    // The box's answer below does not hide the layer's own.
    using ZCommonLayer::onOK;
    ZCardAwakeWindow();

    void init() override;
    void didMoveToWindow(Node* parent) override;
    void onSelectUId(int uid) override;
    /// The success notice has been read.
    void onOK(ZMessageBox* box) override;

private:
    static constexpr int kSlots = 2;
    static constexpr int kMainSlot = -1;

    /// Null while none is chosen, or when the bag no longer has it.
    const ZUserCard* mainCard() const;
    const CardFeature* nextFeature() const;
    void updateSecondIDs();

    void resetUI();
    void showBeads();
    void showCosts(const ZUserCard& card, const CardFeature& feature);
    void showMaterial(int slot, const AwakeningMaterial& needed);

    void onMainCardSelectClick();
    void onSecondCardSelectClick(int slot);
    void openPicker(int slot, ZSelType type, Uids candidates);
    void onAwakeClick();
    /// The key of the text that says what is lacking; empty when nothing is.
    std::string_view findObstacle() const;

    void onStartAwakeAnima();
    void shrinkOfferings();
    void launchBeams();
    void lightCard();
    void showAwakeResult();
    void resetStage();

    int m_mainUid = 0;
    awakening::Materials m_materials{};
    int m_pickedSlot = kMainSlot;
    /// From the server's consent to the success notice.
    bool m_isAwakening = false;
    ZCardDetailCell* m_mainCell = nullptr;

    std::array<Label*, 5> m_pFrag{};
    std::array<Label*, 2> m_pDescButton{};
    std::array<Sprite*, kSlots> m_pLightBoundLeft{};
    std::array<Sprite*, kSlots> m_pLightBoundRight{};
    std::array<ProgressTimer*, kSlots> m_pProgressLeft{};
    std::array<ProgressTimer*, kSlots> m_pProgressRight{};
    std::array<ProgressTimer*, 2> m_pProgressCenter{};
    std::array<Button*, kSlots> m_pBtnSecond{};
    std::array<Sprite*, kSlots> m_pAddIcon{};
    std::array<Label*, kSlots> m_pDescRight{};
    Node* m_pCardDetailNode = nullptr;
    Node* m_pLightNode = nullptr;
    /// Holds all that describes the next feature.
    Node* m_pFeatureNode = nullptr;
    Label* m_pFragNum = nullptr;
    Label* m_pCoinCost = nullptr;
    ZRichSprite* m_pFragIcon = nullptr;
    Button* m_pBtnSelectMain = nullptr;
};

} // namespace game
