/*
 * Shows the emblems as a grid and hands the confirmed id to a delegate. A tap changes only
 * m_iconId and redraws; the delegate hears nothing until the select button is pressed. open sets
 * the delegate and the id before presenting, because onPresented draws the grid from them.
 */
#include "game/guild/hub/ZFactionIconWindow.h"

#include "game/foundation/config/GuildTables.h"
#include "game/foundation/ui/Pictures.h"
#include "game/guild/model/ZFaction.h"
#include "game/guild/model/ZFactionHelper.h"
#include "platform/render/Sprite.h"

#include <numeric>

namespace game {
namespace {

const Registered<ZFactionIconCell> kRegisteredCell;
const Registered<ZFactionIconWindow> kRegistered;

constexpr int kColumns = 5;

} // namespace

ZFactionIconCell::ZFactionIconCell() {
    bind("m_pIcon", m_pIcon);
    bind("m_pSelected", m_pSelected);
    load("FactionIconCell.ccbi", {"ui/faction960.plist"});
}

void ZFactionIconCell::resetUI() {
    showFrame(*m_pIcon, ZFactionHelper::GetFcIconById(m_id));
    m_pSelected->setVisible(m_selected);
}

ZFactionIconWindow::ZFactionIconWindow() {
    m_icons.bindTo(*this, "m_pTable");
    m_icons.setColumns(kColumns);
    m_icons.onFill([this](ZFactionIconCell& cell, int id, int) {
        cell.setID(id);
        cell.setSelected(id == m_iconId);
        cell.resetUI();
    });
    m_icons.onTap([this](ZFactionIconCell&, int id, int) {
        m_iconId = id;
        // The whole grid is filled again, so the emblem chosen before loses its frame as the new
        // one gains it.
        resetUI();
    });
    on("onBtnSelect", [this] {
        playButtonSound();
        // The delegate is held weakly: if it is gone, the choice is dropped and the grid still
        // closes.
        if (m_delegate) {
            m_delegate->onSelectIconById(m_iconId);
        }
        dismissRootLayer(Fade::Yes);
    });
    load("FactionIconWnd.ccbi", {"ui/faction960.plist"});
}

ZFactionIconWindow* ZFactionIconWindow::open(ZFactionIconDelegate* delegate, int iconId) {
    Ref<ZFactionIconWindow> window = build<ZFactionIconWindow>();
    window->setDelegate(delegate);
    window->setIconID(iconId);
    ZFactionIconWindow* shown = autorelease(std::move(window));
    shown->presentRootLayer(Fade::Yes);
    return shown;
}

void ZFactionIconWindow::onPresented() {
    resetUI();
}

void ZFactionIconWindow::resetUI() {
    // A negative id means that no choice was given, and the guild's current emblem takes its
    // place. An id of 0 is kept and frames no cell, since the ids start at 1.
    if (m_iconId < 0) {
        m_iconId = ZFaction::getFcInfo()->icon;
    }
    // The emblems are numbered from 1, as many as the table has rows.
    std::vector<int> ids(static_cast<std::size_t>(ZFcIcon::icons.size()));
    // With 12 rows this gives the ids 1 to 12.
    std::iota(ids.begin(), ids.end(), 1);
    m_icons.show(std::move(ids), false);
}

} // namespace game
