/// The activities window: a bar with one button for each running event, and the panel of the chosen one.
#pragma once

#include "game/common/ZActiveData.h"
#include "game/foundation/list/ZCommonCellDelegate.h"
#include "game/foundation/ui/Funds.h"
#include "game/foundation/window/ZWindow.h"
#include "game/shop/events/ZActiveRootLayer.h"

#include <array>

namespace engine {
class Label;
class ScrollView;
} // namespace engine

namespace game {

class ZActiveMainCell;

class ZActiveMain : public ZWindow, public ZCommonCellDelegate {
public:
    static constexpr std::string_view kSheet = "ui/huodong960.plist";

    static ZActiveMain* create();

    ZActiveMain();
    ~ZActiveMain() override;
    void init() override;
    void onPresented() override;

    int getCurrActive() const { return m_current; }
    void setCurrActive(int index) { m_current = index; }
    /// Redraws the bar, which is rebuilt when the number of events has changed.
    void resetUI(bool rewind);
    void onCellClick(ZTableViewCell* cell) override;

    /// For the panels.
    void onEatPeach();
    void onBtnTree();

    /// Null for a kind without a panel.
    static Ref<ZActiveRootLayer> createActiveByType(int type);

private:
    struct Slot {
        int type = 0;
        Ref<ZActiveRootLayer> panel;
    };

    void showEvents(DataView reply);
    void showInfo(DataView reply);
    void changeIndex(int index);
    void showFunds();
    void rebuildBar();

    ScrollView* m_pScrollview = nullptr;
    Node* m_pContainer = nullptr;
    Node* m_pContent = nullptr;
    Funds m_funds;

    int m_current = 0;
    /// One for each event of the list.
    std::vector<Ref<ZActiveMainCell>> m_cells;
    std::vector<Slot> m_panels;
    Size m_viewSize;
};

} // namespace game
