/*
 * Connects the colosseum's deck overview and deck editor to one shared tournament record. Both are
 * opened through showWithPvpInfo, which sets the record and the read-only state before the window
 * is presented. Saving and drawing again are posted to the server, and both windows listen for the
 * replies: after a save the editor closes and the overview redraws, and after a draw the overview
 * opens the window with the new cards.
 */
#include "game/modes/colosseum/ZColosseumConfig.h"

#include "game/foundation/dialogs/BuyAttempts.h"
#include "game/foundation/dialogs/ZMessageBox.h"
#include "game/foundation/text/ZLocalString.h"
#include "game/foundation/window/ZRootScene.h"
#include "game/modes/colosseum/ColosseumActions.h"
#include "game/modes/colosseum/ZColosseumGetCard.h"

namespace game {
namespace {

const Registered<ZColosseumConfigWindow> kRegisteredOverview;
const Registered<ZColosseumConfig> kRegisteredEditor;

// A caller can ask for read-only but cannot lift it: in any phase other than kDeck, kDeckClosing
// included, the result is true even when asked is false.
bool isReadOnlyFor(const _tHPVPInfo& record, bool asked) {
    return asked || record.state != _tHPVPInfo::kDeck;
}

void postDrawAgain(const _tHPVPInfo& record) {
    ZWindow::post(ActionId::ColosseumDrawAgain, {{"PID", record.pid}});
}

} // namespace

void askToDrawAgain(Trackable* asker, const _tHPVPInfo& record, std::string_view limitKey, std::function<void()> draw) {
    // When the draws are used up, as with 3 of 3, the callback is dropped and no request can
    // follow.
    if (record.selectNum == record.maxSelectNum) {
        ZMessageBox::show(text(limitKey));
        return;
    }
    ZMessageBox::confirm(asker,
                         text("ZCOL_DRAW_COST_TIP_2", attemptsLeft(record.selectNum, record.maxSelectNum),
                              record.costMoney, record.currencyName()),
                         text("ZCOM_COLO_1"), std::move(draw));
}

ZColosseumConfigWindow::ZColosseumConfigWindow() {
    onSuccess(ColosseumAction::SaveDeck, [this] { resetUI(); });
    onSuccess(ActionId::ColosseumDrawAgain, [this] {
        if (!m_record) {
            return;
        }
        // A draw from the editor replaces the editor; this overview goes too, since leaving the draw opens both anew.
        const ZRootScene* scene = ZRootScene::current();
        // The editor has to be looked for before ShowGetCard, which replaces the top root layer
        // and would take the editor out of the scene.
        const bool isUnderEditor = scene && scene->currentWindowByType<ZColosseumConfig>();
        ZColosseumGetCard::ShowGetCard(m_record, true);
        if (isUnderEditor) {
            dismissRootLayer(Fade::No);
        }
    });
}

ZColosseumConfigWindow* ZColosseumConfigWindow::showWithPvpInfo(_tHPVPInfo* record, bool readOnly) {
    ZColosseumConfigWindow* window = autorelease(build<ZColosseumConfigWindow>());
    window->setPvpInfo(record);
    window->setReadOnly(isReadOnlyFor(*record, readOnly));
    window->initWithPlayer(record->entry);
    window->presentRootLayer(Fade::Yes);
    return window;
}

void ZColosseumConfigWindow::onConfigCardClick() {
    playButtonSound();
    if (m_record) {
        ZColosseumConfig::showWithPvpInfo(m_record, false);
    }
}

void ZColosseumConfigWindow::onConfigMagicClick() {
    playButtonSound();
    if (!m_record) {
        return;
    }
    // The callback holds its own reference to the record, so the request does not depend on the
    // window's member.
    askToDrawAgain(this, *m_record, "ZCOL_DRAW_NUM_MAX", [record = m_record] { postDrawAgain(*record); });
}

ZColosseumConfig::ZColosseumConfig() {
    onSuccess(ColosseumAction::SaveDeck, [this] { onBackClick(); });
    onSuccess(ActionId::ColosseumDrawAgain, [this] {
        // The draw replaces the cards that the deck was being built from, so the choice made so
        // far is emptied.
        setCards({});
        resetUI(true);
    });
}

ZColosseumConfig* ZColosseumConfig::showWithPvpInfo(_tHPVPInfo* record, bool readOnly) {
    ZColosseumConfig* editor = autorelease(build<ZColosseumConfig>());
    editor->setCellType(ZSelType::Cards);
    editor->setPvpInfo(record);
    editor->setNeedLockInfo(false);
    editor->setReadOnly(isReadOnlyFor(*record, readOnly));
    editor->resetUI(true);
    editor->presentRootLayer(Fade::Yes);
    return editor;
}

void ZColosseumConfig::setReadOnly(bool readOnly) {
    m_readOnly = readOnly;
    setLocked(readOnly);
}

void ZColosseumConfig::resetUI(bool rewind) {
    // Comparing pointers is enough, because parse updates the same entry object. The editor is set
    // up again only when it holds another player.
    if (m_record && m_player.get() != m_record->entry.get()) {
        initWithPlayer(m_record->entry);
    }
    EventDeckEditor::resetUI(rewind);
    // This comes after the base class has refreshed the buttons, so the save button ends up hidden
    // whatever the refresh did to it.
    if (m_readOnly && m_pBtnSave) {
        m_pBtnSave->setVisible(false);
    }
}

void ZColosseumConfig::onRollCardClick() {
    playButtonSound();
    if (!m_record) {
        return;
    }
    ZMessageBox::confirm(this,
                         text("ZCOL_REDRAW_COST_TIP", m_record->selectNum, m_record->maxSelectNum, m_record->costMoney,
                              m_record->currencyName()),
                         text("ZCOM_COLO_1"), [record = m_record] { postDrawAgain(*record); });
}

void ZColosseumConfig::submit() {
    // The editor stays read-only until it is opened again, even if the save fails.
    m_readOnly = true;
    if (m_pBtnSave) {
        // The button goes at once, without waiting for the reply, so a second tap cannot post the
        // deck twice.
        m_pBtnSave->setVisible(false);
    }
    post(ColosseumAction::SaveDeck,
         {{"PID", m_record->pid}, {"Cards", getConfigingUIds()}, {"Reward", getRewardUId()}});
}

} // namespace game
