/// Donations to one guild technology: what it does now and at the next level, what its next level needs, and the three
/// kinds of donation with their prices, gains and today's counts. A donation flies its gains to their counters.
#pragma once

#include "game/foundation/list/CellList.h"
#include "game/foundation/window/ZWindow.h"
#include "game/guild/model/FcRecords.h"

#include <array>
#include <functional>
#include <optional>

namespace engine {
class Button;
class Label;
class ProgressTimer;
class Sprite;
} // namespace engine

namespace game {

struct ZFcTech;

class ZFactionDonateCell : public ZTableViewCell, public ZTableCellCheckingTouch {
public:
    /// Told the donation and the tag of the button: 0 or 1.
    using Handler = std::function<void(const _tFcDonate& donate, int button)>;

    ZFactionDonateCell();

    /// Without an entry the cell is blank.
    void setDonateInfo(const std::optional<_tFcDonate>& donate);
    const std::optional<_tFcDonate>& getDonateInfo() const { return m_donate; }
    void setHandler(Handler handler) { m_handler = std::move(handler); }
    bool checkTouch(const Touch&) override { return true; }

    Sprite* getPointIcon() const { return m_pPointIcon; }
    Sprite* getMatIcon() const { return m_pMatIcon; }

private:
    std::optional<_tFcDonate> m_donate;
    Handler m_handler;
    Label* m_pTitle = nullptr;
    Label* m_pRemain = nullptr;
    Sprite* m_pIcon = nullptr;
    Sprite* m_pPointIcon = nullptr;
    Sprite* m_pMatIcon = nullptr;
    Node* m_pContent = nullptr;
    std::array<Label*, 3> m_pFunc{};
    std::array<Button*, 2> m_pDonateBtn{};
};

class ZFactionDonateWindow : public ZWindow {
public:
    static constexpr int kKinds = 3;

    ZFactionDonateWindow();
    static Ref<ZFactionDonateWindow> create();
    void init() override;
    void onPresented() override;

    /// Only the id is kept: each use looks the technology up in the guild's status, which each reply renews.
    void setTechInfo(const _tFcTechInfo* tech) { m_techId = tech ? tech->id : 0; }
    const _tFcTechInfo* getTechInfo() const;

    void resetUI();

private:
    void onBtnDonateClick(const _tFcDonate& donate, int button);
    void showDonated(ZDataRequest& request);
    void countExp(const ZFcTech& row, const _tFcTechInfo& tech);
    void showBalances();

    int m_techId = 0;
    int m_prevExp = 0;
    int m_prevLevel = 0;

    Label* m_pFcMemCount = nullptr;
    Label* m_pFcMaterial = nullptr;
    Label* m_pTechLevel = nullptr;
    Label* m_pTechExp = nullptr;
    Label* m_pTechCurFunc = nullptr;
    Label* m_pTechNextFunc = nullptr;
    Label* m_pTechLvupNeed = nullptr;
    Label* m_pCoin = nullptr;
    Label* m_pGold = nullptr;
    Label* m_pMyPoint = nullptr;
    Label* m_pTitle = nullptr;
    Label* m_pTechCurText = nullptr;
    Sprite* m_pTechIcon = nullptr;
    Sprite* m_pMyPointIcon = nullptr;
    Sprite* m_pFcMatIcon = nullptr;
    ProgressTimer* m_pTechExpLine = nullptr;
    Node* m_pExpGlow = nullptr;
    Node* m_pHideNode = nullptr;
    CellList<ZFactionDonateCell, int> m_kinds;
};

} // namespace game
