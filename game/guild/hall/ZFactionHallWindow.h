/// The guild hall: the guild's technologies by category, the hall technology's level, and the treasure bowl in a tab of
/// its own. A technology opens its donation window.
#pragma once

#include "game/foundation/list/CellList.h"
#include "game/foundation/window/ZLayerWithTabButton.h"
#include "game/guild/model/FcRecords.h"

namespace engine {
class Button;
class Label;
class ProgressTimer;
class Sprite;
} // namespace engine

namespace game {

class ZFactionPenWindow;

class ZFactionHallCell : public ZTableViewCell {
public:
    ZFactionHallCell();

    /// Only the id is kept: each redraw looks the technology up in the guild's status.
    void setTechInfo(const _tFcTechInfo* tech) { m_techId = tech ? tech->id : 0; }
    const _tFcTechInfo* getTechInfo() const;
    bool isEnableLvup() const { return m_enableLvup; }

    void resetUI();

private:
    int m_techId = 0;
    bool m_enableLvup = false;
    Label* m_pName = nullptr;
    Label* m_pLock = nullptr;
    Label* m_pLevel = nullptr;
    Sprite* m_pIcon = nullptr;
    Sprite* m_pLvupIcon = nullptr;
};

class ZFactionHallWindow : public ZLayerWithTabButton {
public:
    static constexpr int kBowlTab = 3;

    ZFactionHallWindow();
    void onPresented() override;

    void resetUI();

protected:
    bool onTabButtonChanged(Button* tab, int index) override;

private:
    static void openDonation(int techId);

    Ref<ZFactionPenWindow> m_pen;
    CellList<ZFactionHallCell, int> m_techs;
    Label* m_pFcMemCount = nullptr;
    Label* m_pFcMaterial = nullptr;
    Label* m_pFcHallInfo = nullptr;
    Label* m_pFcHallLevel = nullptr;
    Label* m_pFcHallExp = nullptr;
    Label* m_pCoin = nullptr;
    Label* m_pGold = nullptr;
    Label* m_pMyPoint = nullptr;
    ProgressTimer* m_pFcHallExpLine = nullptr;
    Button* m_pBtnLvup = nullptr;
};

} // namespace game
