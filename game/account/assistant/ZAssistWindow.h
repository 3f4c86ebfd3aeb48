/// The daily assistant: a row for each chance that is left today, with a button that goes there.
#pragma once

#include "game/foundation/list/CellList.h"
#include "game/foundation/list/ZCommonCellDelegate.h"
#include "game/foundation/window/ZWindow.h"

#include <string>

namespace engine {
class Button;
class Label;
class Sprite;
} // namespace engine

namespace game {

enum class AssistType {
    Peach = 1,
    Friends = 2,
    Ladder = 3,
    Hell = 4,
    Heaven = 5,
    Dungeons = 6,
    Campaign = 7,
    BuyEnergy = 8,
    MoneyTree = 9,
};

std::string getAssistTitleStr(AssistType type);
std::string getAssistBtnStr(AssistType type);

class ZAssistCell : public ZTableViewCell, public ZTableCellCheckingTouch {
public:
    ZAssistCell();

    AssistType getCellType() const { return m_type; }
    // Stores the type and redraws nothing by itself. Until it is called, the cell counts as a
    // Friends row, the default of m_type.
    void setCellType(AssistType type) { m_type = type; }
    void setCellDelegate(ZCommonCellDelegate* delegate) { m_delegate = delegate; }

    void resetUI();
    /// Only the button reports a tap.
    bool checkTouch(const Touch& touch) override;

private:
    void updateStr();

    Label* m_pTitle = nullptr;
    Label* m_pDesc = nullptr;
    Button* m_pBtn1 = nullptr;
    AssistType m_type = AssistType::Friends;
    // Weak, because ZAssistWindow is itself a ZCommonCellDelegate and holds its list of cells by
    // value: a strong reference from a cell back to such a window would let the two keep each
    // other alive.
    Weak<ZCommonCellDelegate> m_delegate;
    std::string m_text;
};

class ZAssistWindow : public ZWindow, public ZCommonCellDelegate {
public:
    ZAssistWindow();

    void onPresented() override;
    // The cell arrives as its base class, while getCellType, which tells the chance that was
    // tapped, belongs to ZAssistCell.
    void onCellClick(ZTableViewCell* cell) override;

    static bool needShow(AssistType type);

private:
    void notifyMsg(DataView reply);
    void initList();
    void changeTip();
    void update(float dt) override;

    Label* m_pTip = nullptr;
    Node* m_pZixia = nullptr;
    Button* m_pBtn1 = nullptr;
    // An item is a bare AssistType; a row's title and button caption come from getAssistTitleStr
    // and getAssistBtnStr for that type.
    CellList<ZAssistCell, AssistType> m_list;
    float m_tipSeconds = 0;
};

} // namespace game
