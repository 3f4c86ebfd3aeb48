/// The fortune pavilion: a row of numbered draws of guild points, some free and some paid for with an item.
#pragma once

#include "game/foundation/list/CellList.h"
#include "game/foundation/window/ZWindow.h"
#include "game/guild/model/FcRecords.h"

#include <functional>

namespace engine {
class Button;
class Label;
class Sprite;
} // namespace engine

namespace game {

// One draw in the row. It keeps its own copy of the record, so a tap doesn't depend on the list
// that filled it.
class ZFactionFortuneCell : public ZTableViewCell {
public:
    ZFactionFortuneCell();

    void setFygItem(const _tFcFygItemInfo& draw, int index);
    // Refers to the cell's own copy, whose content changes at the next setFygItem; copy it to keep
    // it longer.
    const _tFcFygItemInfo& getFygItem() const { return m_draw; }
    int getIndex() const { return m_index; }
    // Replaces the earlier handler. It is called with a reference to the cell's draw, valid only
    // as long as the cell holds that draw.
    void setHandler(std::function<void(const _tFcFygItemInfo&)> handler) { m_handler = std::move(handler); }
    Sprite* getPointIcon() const { return m_pPointIcon; }

private:
    _tFcFygItemInfo m_draw;
    int m_index = 0;
    std::function<void(const _tFcFygItemInfo&)> m_handler;
    Label* m_pNum = nullptr;
    Label* m_pName = nullptr;
    Label* m_pCost = nullptr;
    Sprite* m_pCostIcon = nullptr;
    Sprite* m_pGetIcon = nullptr;
    Sprite* m_pPointIcon = nullptr;
    Button* m_pBtnGet = nullptr;
};

class ZFactionFortuneWindow : public ZWindow {
public:
    ZFactionFortuneWindow();
    void init() override;
    void onPresented() override;

    // Redraws from m_items and the player's records without asking the server.
    void resetUI();

private:
    void readReply(ZDataRequest& request);
    void onBtnGetClick(const _tFcFygItemInfo& draw);
    // Accepts a row that has no cell on screen; the list is still redrawn.
    void showCollected(int row);

    Label* m_pCurLabel = nullptr;
    Label* m_pJobLabel = nullptr;
    Label* m_pPoint = nullptr;
    Label* m_pGold = nullptr;
    Sprite* m_pMyPointIcon = nullptr;
    CellList<ZFactionFortuneCell, _tFcFygItemInfo> m_draws;
    // The draws of the latest reply that carried a list. The row, the count of free draws and the
    // scrolling are worked out from it.
    std::vector<_tFcFygItemInfo> m_items;
};

} // namespace game
