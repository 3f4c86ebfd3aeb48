/*
 * Draws one entry of the dungeon list from the values that its setters stored; a setter alone
 * changes nothing on screen, so resetUI must follow the setters.
 */
#include "game/modes/dungeon/ZDungeonCell.h"

#include "game/foundation/model/ZServerTimer.h"
#include "game/foundation/ui/Pictures.h"
#include "platform/render/Sprite.h"
#include "platform/text/Label.h"

namespace game {
namespace {

const Registered<ZDungeonCell> kRegistered;

} // namespace

ZDungeonCell::ZDungeonCell() {
    bind("m_pIcon", m_pIcon);
    bind("m_pName", m_pName);
    bind("m_pNewMark", m_pNewMark);
    bind("m_pTime", m_pTime);
    load("DungeonCell.ccbi");
}

void ZDungeonCell::resetUI() {
    if (m_dungeonId < 1) {
        return;
    }
    m_pName->setString(m_name);
    showFrame(*m_pIcon, m_selected ? "fb_stage_b.png" : "fb_stage_a.png");
    m_pNewMark->setVisible(m_isNew);
    // Ends the countdown of an earlier call, which would otherwise keep running on the label.
    m_pTime->stopAllActions();
    m_pTime->runAction(ZServerTimer::create(m_endTime, "%s", ZTimerType::Days));
}

} // namespace game
