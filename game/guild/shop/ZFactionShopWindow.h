/// The guild shop: twelve slots in which guild points, and sometimes gold, buy cards and items. Slots open with the
/// level of the shop technology, some are kept for certain jobs, and the offer changes at a time the server gives.
#pragma once

#include "game/common/exchange/ZExchangeCell.h"
#include "game/foundation/list/CellList.h"
#include "game/foundation/window/ZWindow.h"
#include "game/guild/model/FcRecords.h"

#include <optional>

namespace engine {
class ColorLayer;
class Label;
} // namespace engine

namespace game {

class ZFactionShopCell : public ZExchangeCell {
public:
    ZFactionShopCell();
    void init() override;

    int getItemIdx() const { return m_itemIdx; }
    void setItemIdx(int index) { m_itemIdx = index; }
    bool isLocked() const { return m_locked; }
    /// A copy, so that no refill of the list can leave the cell holding a stale record.
    void setSlot(const std::optional<_tFcShopItemInfo>& slot) { m_slot = slot; }
    const std::optional<_tFcShopItemInfo>& getSlot() const { return m_slot; }

    void resetUI(bool backgroundLoad) override;
    /// The names of the jobs that may buy the slot, then "may exchange".
    static std::string getJobTxt(const std::vector<int>& jobs);
    /// Whether the slot is kept for some jobs: a list whose first job is 0 keeps it for none.
    static bool isJobLimited(const std::vector<int>& jobs) { return !jobs.empty() && jobs.front() > 0; }

protected:
    int detailId() const override { return m_slot ? m_slot->cardId : 0; }

private:
    void drawSlot(const _tFcShopItemInfo& slot, bool backgroundLoad);
    void drawEmpty();

    int m_itemIdx = 0;
    bool m_locked = false;
    std::optional<_tFcShopItemInfo> m_slot;
    Node* m_pDisscountNode = nullptr;
    Label* m_pOriPrice = nullptr;
    Label* m_pCurPrice = nullptr;
    Label* m_pUnlockTxt = nullptr;
    Label* m_pExtCostCount = nullptr;
    Node* m_pExtCostIcon = nullptr;
    ColorLayer* m_pLine = nullptr;
};

class ZFactionShopWindow : public ZWindow, public ZExchangeCellDelegate {
public:
    static constexpr int kSlots = 12;

    ZFactionShopWindow();
    void init() override;
    void onPresented() override;

    void resetUI();
    void onExchangeClick(ZExchangeCell* cell) override;
    void onExchangeOK(int slotId);

private:
    void readList(DataView reply);
    void readExchange(DataView reply);

    std::vector<_tFcShopItemInfo> m_slots;
    int m_updateTime = 0;
    int m_point = 0;
    int m_job = 0;
    int m_jobOff = 0;
    int m_techOff = 0;
    CellList<ZFactionShopCell, std::optional<_tFcShopItemInfo>> m_cells;
    Label* m_pPoint = nullptr;
    Label* m_pFreshTimer = nullptr;
    Label* m_pDisscount = nullptr;
    Label* m_pGold = nullptr;
};

} // namespace game
