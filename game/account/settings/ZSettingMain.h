/// The settings: music and sound effects on or off, the head image, the account's name, and logging out.
#pragma once

#include "game/account/profile/ZSelectIcon.h"
#include "game/foundation/list/CellList.h"
#include "game/foundation/window/ZWindow.h"

#include <string_view>

namespace game {

class ZRichSprite;
class ZSettingCell;

/// A switch of the settings: its numbered setting, and the text of its row.
struct SettingItem {
    int setting = 0;
    std::string_view textKey;
    void (*apply)(bool on) = nullptr;
};

class ZSettingCellDelegate : public virtual Trackable {
public:
    virtual void onCellEnable(ZSettingCell* /*cell*/) {}
    virtual void onCellDisable(ZSettingCell* /*cell*/) {}
};

class ZSettingCell : public ZTableViewCell, public ZTableCellCheckingTouch {
public:
    ZSettingCell();

    const SettingItem* getItem() const { return m_item; }
    void setItem(const SettingItem* item) { m_item = item; }
    void setDelegate(ZSettingCellDelegate* delegate) { m_delegate = delegate; }
    void resetUI();

    bool checkTouch(const Touch&) override { return false; }

private:
    Button* m_pBtnEnable = nullptr;
    Button* m_pBtnDisable = nullptr;
    Label* m_pContent = nullptr;
    const SettingItem* m_item = nullptr;
    Weak<ZSettingCellDelegate> m_delegate;
};

class ZSettingMain : public ZWindow, public ZSettingCellDelegate, public SelectIconDelegate {
public:
    ZSettingMain();

    void init() override;
    void onEnterForeground() override { resetUI(); }
    void onCellEnable(ZSettingCell* cell) override;
    void onCellDisable(ZSettingCell* cell) override;
    void onIconSelected(int iconId) override;

private:
    void resetUI();
    void notifyMsg();

    ZRichSprite* m_pIcon = nullptr;
    Button* m_pBtnRename = nullptr;
    Button* m_pBtnLogout = nullptr;
    CellList<ZSettingCell, const SettingItem*> m_rows;
};

} // namespace game
