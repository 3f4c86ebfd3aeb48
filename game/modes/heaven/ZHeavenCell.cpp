/*
 * Draws one tower's row and acts on its button. The owner sets the tower number and the two flags
 * first and then calls resetUI, which picks one of three looks: locked, waiting for a reset, or
 * open to climb. A click goes through the same three cases: it does nothing, leads to a reset
 * request, or opens the climb window. The user's tower record is looked up afresh on each use and
 * is not kept, so the cell holds no pointer into the model.
 */
#include "game/modes/heaven/ZHeavenCell.h"

#include "game/foundation/config/ModeTables.h"
#include "game/foundation/dialogs/BuyAttempts.h"
#include "game/foundation/dialogs/ZMessageBox.h"
#include "game/foundation/model/ZUserMap.h"
#include "game/foundation/net/TypedRequests.h"
#include "game/foundation/resources/ZPlistManager.h"
#include "game/foundation/text/Numerals.h"
#include "game/foundation/text/ZLocalString.h"
#include "game/foundation/ui/Pictures.h"
#include "game/foundation/widgets/ZRichLabelTTF2.h"
#include "game/foundation/window/ZWindow.h"
#include "game/modes/heaven/Heaven.h"
#include "game/modes/heaven/ZHeavenChallenge.h"
#include "platform/controls/Button.h"
#include "platform/render/Sprite.h"
#include "platform/text/Label.h"

namespace game {
namespace {

const Registered<ZHeavenCell> kRegistered;

/// From this tower on the prize is the greater one.
constexpr int kFirstGreatPrize = 3;

void titleButton(Button& button, std::string_view title, std::string_view frame) {
    button.setTitleForState(text(title), ControlState::Normal);
    button.setBackgroundSpriteFrameForState(ZPlistManager::getInstance()->spriteFrameWithName(frame),
                                            ControlState::Normal);
}

} // namespace

ZHeavenCell::ZHeavenCell() {
    bind("m_pEnemyNum", m_pEnemyNum);
    bind("m_pProgress", m_pProgress);
    bind("m_pOpenCondition", m_pOpenCondition);
    bind("m_pTitle", m_pTitle);
    bind("m_pRewardIcon", m_pRewardIcon);
    bind("m_pResetBtn", m_pResetBtn);
    bind("m_pInfoNode", m_pInfoNode);
    on("onResetClick", &ZHeavenCell::onResetClick);
    load("HeavenCell.ccbi", {heaven::kSheet});
}

// Takes the cell back to its unset state, so that the flags of one row do not show on the next.
// The -1 stands for no tower: setTowerNumber has to come before resetUI, which looks up the floors
// by this number.
void ZHeavenCell::clear() {
    ZTableViewCell::clear();
    m_tower = -1;
    m_locked = false;
    m_needsReset = false;
}

void ZHeavenCell::resetUI() {
    m_pTitle->setString(text("ZHVN_LAYER", m_tower));
    m_pTitle->setBlack(m_locked);
    m_pInfoNode->setVisible(!m_locked);
    m_pOpenCondition->setVisible(m_locked);

    const auto& floors = ZHeaven::heavensList[m_tower];
    const bool hasFloors = !floors.empty();
    if (hasFloors) {
        // The count comes from the tower's last floor. The picture changes at kFirstGreatPrize:
        // tower 2 shows 704.png, tower 3 shows 705.png.
        showNumber(*m_pEnemyNum, floors.back().enemyCount);
        showFrame(*m_pRewardIcon, m_tower >= kFirstGreatPrize ? "705.png" : "704.png");
    }
    if (m_locked) {
        if (hasFloors) {
            // The map of the first floor is what opens the tower. The level index counts from
            // zero, so index 4 is shown as level 5.
            const int mapId = floors[0].openingMap;
            m_pOpenCondition->setString(
                text("ZHVN_OPEN_INFO", ZLevel::levels[mapId].chapterName, ZUserMap::mapIdToLevelIndex(mapId) + 1));
        } else {
            m_pOpenCondition->setString(text("ZHVN_NOPEN"));
        }
        return;
    }
    const ZUserMap::ZTower* tower = ZUserMap::getInstance()->getTowerByLayer(m_tower);
    if (!tower) {
        return;
    }
    // The finished tower is handled before the climb, because both use the same button and a
    // finished one must not offer a challenge.
    if (m_needsReset) {
        m_pProgress->setString("");
        if (tower->resetGold > 0) {
            titleButton(*m_pResetBtn, "ZHVN_RESET", "base_button2.png");
        } else {
            titleButton(*m_pResetBtn, "ZHVN_FREE_RESET", "base_button5.png");
        }
        return;
    }
    titleButton(*m_pResetBtn, "ZHVN_CHALLENGE", "base_button2.png");
    // An untouched tower, at floor 1 with speed 0, gets an empty line; floor 1 with speed 1, or
    // floor 2 with speed 0, shows its progress.
    m_pProgress->setString(tower->curLayer > 1 || tower->speed > 0
                               ? text("ZHVN_CUR_LAYER_SPEED", tower->curLayer, tower->speed, tower->maxSpeed)
                               : std::string());
}

void ZHeavenCell::onResetClick() {
    ZWindow::playButtonSound();
    if (m_locked) {
        return;
    }
    const ZUserMap::ZTower* tower = ZUserMap::getInstance()->getTowerByLayer(m_tower);
    if (!tower) {
        return;
    }
    if (!m_needsReset) {
        const auto climb = build<ZHeavenChallenge>();
        climb->setTowerIndex(m_tower);
        climb->resetUI();
        autorelease(climb)->presentRootLayer(Fade::Yes);
        return;
    }
    // A free reset is posted without a question. It comes before the test of the bought resets, so
    // it goes through even when those are used up.
    if (tower->resetGold <= 0) {
        onOK();
        return;
    }
    if (tower->buyNum == tower->maxBuyNum) {
        ZMessageBox::show(text("ZDUN_RESET_NUM_MAX"));
        return;
    }
    ZMessageBox::confirm(this,
                         text("ZHVN_CUR_RESET_COST", attemptsLeft(tower->buyNum, tower->maxBuyNum), tower->resetGold),
                         {}, [this] { onOK(); });
}

// Reached directly for a free reset and through the confirmation for a paid one. The record is
// looked up again because time may have passed since the click; without one nothing is posted.
void ZHeavenCell::onOK() {
    if (const ZUserMap::ZTower* tower = ZUserMap::getInstance()->getTowerByLayer(m_tower)) {
        ZWindow::post(ZHeavenRequest::create(ZHeavenType::Reset, {{"HeavenID", tower->id}}));
    }
}

} // namespace game
