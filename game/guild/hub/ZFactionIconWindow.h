/// The grid of guild emblems. The chosen one goes to the delegate when the player confirms it.
#pragma once

#include "game/foundation/list/CellList.h"
#include "game/foundation/window/ZWindow.h"
#include "game/guild/hub/ZFactionIconDelegate.h"

namespace engine {
class Sprite;
}

namespace game {

class ZFactionIconCell : public ZTableViewCell {
public:
    ZFactionIconCell();

    int getID() const { return m_id; }
    void setID(int id) { m_id = id; }
    bool isSelected() const { return m_selected; }
    void setSelected(bool selected) { m_selected = selected; }
    /// Shows the emblem of its id, framed when selected.
    void resetUI();

private:
    int m_id = 0;
    bool m_selected = false;
    Sprite* m_pIcon = nullptr;
    Sprite* m_pSelected = nullptr;
};

class ZFactionIconWindow : public ZWindow {
public:
    ZFactionIconWindow();
    void onPresented() override;

    /// Presents the grid with that emblem chosen.
    static ZFactionIconWindow* open(ZFactionIconDelegate* delegate, int iconId);

    ZFactionIconDelegate* getDelegate() const { return m_delegate; }
    void setDelegate(ZFactionIconDelegate* delegate) { m_delegate = delegate; }
    int getIconID() const { return m_iconId; }
    void setIconID(int id) { m_iconId = id; }

private:
    void resetUI();

    Weak<ZFactionIconDelegate> m_delegate;
    int m_iconId = -1;
    CellList<ZFactionIconCell, int> m_icons;
};

} // namespace game
