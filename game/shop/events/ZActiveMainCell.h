/// A button of the activities window's bar: one event.
#pragma once

#include "game/common/ZActiveData.h"
#include "game/foundation/list/ZCommonCellDelegate.h"
#include "game/foundation/list/ZTableViewCell.h"

namespace engine {
class Sprite;
}

namespace game {

class ZRichButton;

class ZActiveMainCell : public ZTableViewCell {
public:
    ZActiveMainCell();

    int getCellIndex() const { return m_index; }
    void setCellIndex(int index) { m_index = index; }
    int getCellType() const { return m_type; }
    void setCellType(int type) { m_type = type; }
    void setCellDelegate(ZCommonCellDelegate* delegate) { m_delegate = delegate; }
    void setIsSelected(bool selected) { m_selected = selected; }

    void resetUI();

    /// The title and the bar picture of a kind of event; empty for a kind without a panel.
    static std::string_view titleOf(int type);
    static std::string barFrameOf(int type);

private:
    Sprite* m_pIcon = nullptr;
    Node* m_pSelected = nullptr;
    ZRichButton* m_pBtn = nullptr;

    int m_index = 0;
    int m_type = 0;
    bool m_selected = false;
    Weak<ZCommonCellDelegate> m_delegate;
};

} // namespace game
