/*
 * Copies one ghost record into the widgets of a list row. The holder passes the ghost and the
 * selection flag first and then calls resetUI, since the setters by themselves redraw nothing. The
 * ghost's status decides between a running countdown with the cards in view and a mark picture
 * with a fixed text. The meeting variant reuses all of this with another layout and changes only
 * what an arrest hides.
 */
#include "game/modes/ghost/ZGhostCell.h"

#include "game/foundation/model/ZPlayer.h"
#include "game/foundation/model/ZServerTimer.h"
#include "game/foundation/text/ZLocalString.h"
#include "game/foundation/tween/GaugeActions.h"
#include "game/foundation/ui/Pictures.h"
#include "game/foundation/ui/ZUIHelper.h"
#include "platform/core/Numbers.h"
#include "platform/render/ProgressTimer.h"
#include "platform/text/Label.h"

#include <fmt/format.h>

namespace game {
namespace {

const Registered<ZGhostCell> kRegistered;
const Registered<ZGhostMeetCell> kRegisteredMeetCell;

} // namespace

ZGhostCell::ZGhostCell() {
    bindMembers();
    load("GhostCell.ccbi", {ghost::kSheet});
}

ZGhostCell::ZGhostCell(std::string_view layout) {
    bindMembers();
    load(layout, {ghost::kSheet});
}

void ZGhostCell::bindMembers() {
    bind("m_pTitle", m_pTitle);
    bind("m_pName", m_pName);
    bind("m_pLevel", m_pLevel);
    bind("m_pHp", m_pHp);
    bind("m_pFinder", m_pFinder);
    bind("m_pTimer", m_pTimer);
    bind("m_pRemain", m_pRemain);
    bind("m_pHpLine", m_pHpLine);
    bind("m_pSelectBg", m_pSelectBg);
    bind("m_pMark", m_pMark);
    bind("m_pInfoNode", m_pInfoNode);
    bindByTag("m_pIcon", m_pIcon);
}

void ZGhostCell::init() {
    for (ZRichSprite* icon : m_pIcon) {
        ZUIHelper::adjustScale(icon);
    }
}

// The selection picture is set before the check, so it follows the flag even in a cell that has no
// ghost; the other widgets then keep what they had.
void ZGhostCell::resetUI() {
    m_pSelectBg->setVisible(m_selected);
    if (!m_ghost) {
        return;
    }
    const _tGhostInfo& ghost = *m_ghost;
    m_pName->setString(ghost.name);
    m_pTitle->setString(ghost::typeText(ghost.type));
    m_pLevel->setString(fmt::format("Lv{}", ghost.level));
    m_pHp->setString(fmt::format("{}/{}", ghost.hpRemain, ghost.hpInit));
    // A ghost without initial hit points, as in a freshly made record, gets an empty bar, and
    // percentOf is not asked to divide by zero.
    m_pHpLine->setPercentage(ghost.hpInit > 0 ? percentOf(ghost.hpRemain, ghost.hpInit) : 0);
    ZLineColorAction::setColor(m_pHpLine);
    m_pFinder->setString(ghost.finderName);
    // A reused cell may still be counting down for its former ghost. Left running, that action
    // would write over the catcher's name or the zeros set below.
    m_pTimer->stopAllActions();
    showHead(m_pIcon[0], ghost.avatar);
    for (Label* label : {m_pTitle, m_pName, m_pLevel}) {
        label->setColor(ghost::typeColor(ghost.type));
    }

    switch (ghost.status) {
    case ghost::AtLarge:
        m_pRemain->setString(text("ZGHO_RUN_TIME"));
        m_pTimer->runAction(ZServerTimer::create(ghost.runTime, "%s", ZTimerType::Clock));
        m_pInfoNode->setVisible(true);
        m_pMark->setVisible(false);
        for (std::size_t card = 0; card < ghost.cards.size(); ++card) {
            // Slot 0 holds the head, so the cards fill slots 1 to 3: card 2, the last, goes to
            // slot 3.
            showHead(m_pIcon[card + 1], ghost.cards[card]);
        }
        break;
    case ghost::Arrested:
        m_pInfoNode->setVisible(false);
        m_pMark->setVisible(true);
        showFrame(*m_pMark, "base_text5.png");
        m_pRemain->setString(text("ZGHO_KILLED_PLAYER"));
        m_pTimer->setString(ghost.catcherName);
        break;
    case ghost::Escaped:
        m_pInfoNode->setVisible(false);
        m_pMark->setVisible(true);
        showFrame(*m_pMark, "base_text4.png");
        m_pRemain->setString(text("ZGHO_RUN_TIME"));
        m_pTimer->setString("00:00:00");
        break;
    // Any other status leaves the info node, the mark and the remaining text as they were.
    default:
        break;
    }
}

ZGhostMeetCell::ZGhostMeetCell() : ZGhostCell("GhostCell2.ccbi") {}

// The base version hides the info node of an arrested ghost, so this must come after it. An
// escaped ghost's node stays hidden.
void ZGhostMeetCell::resetUI() {
    ZGhostCell::resetUI();
    if (getGhost() && getGhost()->status == ghost::Arrested) {
        m_pInfoNode->setVisible(true);
    }
}

} // namespace game
