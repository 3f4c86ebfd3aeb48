/*
 * Draws the guardian of the layer that comes next and sends the challenge against it. The owner
 * sets pass, guardian, cards and layer first and then calls resetUI, which reads them all. A tap
 * posts the challenge and clears m_ready, and the reply sets it again.
 */
#include "game/modes/hell/ZHellCell.h"

#include "game/battle/playback/ZBattleController.h"
#include "game/foundation/model/ZUserCard.h"
#include "game/foundation/text/ZLocalString.h"
#include "game/foundation/ui/Pictures.h"
#include "game/foundation/ui/ZUIHelper.h"
#include "game/foundation/window/ZWindow.h"
#include "game/modes/hell/HellActions.h"
#include "platform/core/Numbers.h"
#include "platform/text/Label.h"

#include <cstdint>

namespace game {
namespace {

const Registered<ZHellCell> kRegistered;

} // namespace

ZHellCell::ZHellCell() {
    bind("m_pTitle", m_pTitle);
    bind("m_pPassInfo", m_pPassInfo);
    bindByTag("m_pIcon", m_pIcon);
    bind("m_pPassNode", m_pPassNode);
    bind("m_pHellNode", m_pHellNode);
    on("onChallengeClick", &ZHellCell::onChallengeClick);
    load("HellCell.ccbi");
    for (ZRichSprite* icon : m_pIcon) {
        ZUIHelper::adjustScale(icon, 2);
    }
    onReply(HellAction::Challenge, [this] { m_ready = true; });
}

void ZHellCell::resetUI() {
    const bool showsGuardian = !m_pass && m_guardian;
    m_pPassNode->setVisible(m_pass);
    m_pHellNode->setVisible(showsGuardian);
    m_pTitle->setString("");
    setVisible(!m_pass);
    // Layers count from 1 on the screen.
    const int shownLayer = toInt(std::int64_t{m_layer} + 1);
    if (m_pass) {
        m_pPassInfo->setString(text("ZHELL_PASS_TIP", shownLayer));
        return;
    }
    // Without a guardian the title stays empty, as set above.
    if (!showsGuardian) {
        return;
    }
    m_pTitle->setString(text("ZHELL_LAYER", shownLayer));
    showHead(m_pIcon[0], m_guardian->getIconID());
    // Icon 0 is the guardian's head, so card n sits on icon n + 1. With two cards, icons 1 and 2
    // show them and icon 3 is hidden; a null list hides all three.
    for (std::size_t index = 1; index < m_pIcon.size(); ++index) {
        const bool hasCard = m_cards && index - 1 < m_cards->size();
        m_pIcon[index]->setVisible(hasCard);
        if (hasCard) {
            m_pIcon[index]->setTextureBgThread(ZUserCard::getIconSmall((*m_cards)[index - 1]));
        }
    }
}

void ZHellCell::onChallengeClick() {
    // A running battle blocks the tap as well, since the reply to a challenge starts one.
    if (!m_ready || ZBattleController::getInstance()->isInBattle()) {
        return;
    }
    if (!m_pass && m_guardian) {
        ZWindow::playButtonSound();
        ZWindow::post(HellAction::Challenge);
    }
    m_ready = false;
}

} // namespace game
