/// The grid of head images that the player may use, and what the profile and the settings share around it.
#pragma once

#include "game/foundation/list/CellList.h"
#include "game/foundation/list/ZHandBookCell.h"
#include "game/foundation/window/ZWindow.h"

#include <map>

namespace engine {
class Button;
}

namespace game {

class SelectIconDelegate : public virtual Trackable {
public:
    virtual void onIconSelected(int /*iconId*/) {}
};

/// A head of the grid. Locked ones can be chosen too: the server judges them.
class ZSelectIconCell : public ZHandBookCell {
public:
    bool checkTouch(const Touch&) override { return false; }
};

class ZSelectIcon : public ZWindow {
public:
    struct Entry {
        int id = 0;
        bool locked = false;
    };

    ZSelectIcon();

    void onPresented() override;
    void setDelegate(SelectIconDelegate* delegate) { m_delegate = delegate; }

    /// Opens the chooser for the delegate.
    static void open(SelectIconDelegate* delegate);

private:
    void notifyMsg(DataView reply);
    void showIcons();

    Button* m_BtnOk = nullptr;
    CellList<ZSelectIconCell, Entry> m_icons;
    Weak<SelectIconDelegate> m_delegate;
    std::vector<int> m_iconList;
    std::map<int, int> m_unlocked;
    int m_selected = -1;
};

namespace profile {

/// Asks the server to make this the player's head.
void changeAvatar(int iconId);
/// The rename button's action: a player up to level 4 is told to wait; any other gets the name form.
void rename(const Node* renameButton);
/// Whether the rename button shows: a name is changed only once.
bool mayRename();

} // namespace profile
} // namespace game
