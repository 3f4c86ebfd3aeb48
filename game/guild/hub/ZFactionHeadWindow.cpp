/*
 * Lets the master edit the guild's emblem, slogan and notice and posts them together. onPresented
 * fills the controls from the guild status, the emblem grid reports back through onSelectIconById,
 * and onOKClick checks the texts before it posts. The window stays open until the change has
 * succeeded and the player has closed the box that says so.
 */
#include "game/guild/hub/ZFactionHeadWindow.h"

#include "game/common/text/ZUserTextChecks.h"
#include "game/foundation/dialogs/ZMessageBox.h"
#include "game/foundation/text/ZLocalString.h"
#include "game/foundation/ui/Pictures.h"
#include "game/guild/GuildActions.h"
#include "game/guild/hub/ZFactionIconWindow.h"
#include "game/guild/model/ZFaction.h"
#include "game/guild/model/ZFactionHelper.h"
#include "platform/actions/Actions.h"
#include "platform/controls/EditBox.h"
#include "platform/text/Label.h"

#include <fmt/format.h>

namespace game {
namespace {

const Registered<ZFactionHeadWindow> kRegistered;

constexpr std::string_view kFont = "Arial-BoldMT";
constexpr int kFontSize = 11;
// Two separate bounds: the edit box takes 200 as its maximum length, while checkUserText gets 100
// when the player confirms. Changing one does not move the other.
constexpr int kNoticeLimit = 200;
constexpr int kNoticeMax = 100;

} // namespace

ZFactionHeadWindow::ZFactionHeadWindow() {
    bind("m_pName", m_pName);
    bind("m_pIcon", m_pIcon);
    bind("m_pFcMemCount", m_pFcMemCount);
    bindEditBox("m_pSlog", m_pSlog);
    bindEditBox("m_pNotice", m_pNotice);
    on("onSelectIconClick", [this] {
        playButtonSound();
        ZFactionIconWindow::open(this, m_pIcon->getTag());
    });
    on("onOKClick", &ZFactionHeadWindow::onOKClick);
    load("FactionHeadWnd.ccbi", {"ui/faction960.plist"});
    onSuccess(GuildAction::ChangeSettings, [this] {
        // The box's callback runs later, when this window may be gone. The weak reference lets it
        // find that out instead of using a dead pointer.
        Weak<ZFactionHeadWindow> window(this);
        ZMessageBox::show(text("ZMP_MODIFY_SUCCESS"), {}, ZMessageBox::Buttons::Ok, act::call([window] {
                              if (window) {
                                  window->dismissRootLayer(Fade::Yes);
                              }
                          }));
    });
}

void ZFactionHeadWindow::onPresented() {
    const _tFcItemInfo& clan = *ZFaction::getFcInfo();
    const _tFcDetailInfo& box = *ZFaction::getBoxInfo();
    m_pSlog->setMaxLength(kSloganLimit);
    m_pNotice->setMaxLength(kNoticeLimit);
    m_pSlog->setFont(kFont, kFontSize);
    setNoticeInput();
    m_pName->setString(clan.name);
    m_pSlog->setText(clan.word);
    m_pNotice->setText(clan.notice);
    m_pFcMemCount->setString(fmt::format("{}/{}", box.curNum, box.maxNum));
    onSelectIconById(clan.icon);
}

void ZFactionHeadWindow::setNoticeInput() {
    m_pNotice->setFont(kFont, kFontSize);
    m_pNotice->setInputMode(InputMode::Any);
}

void ZFactionHeadWindow::onEnterBackground() {
    ZWindow::onEnterBackground();
    // Replaces what an earlier cover stored, so the latest texts are the ones that come back.
    m_typed.emplace(m_pSlog->getText(), m_pNotice->getText());
}

void ZFactionHeadWindow::onEnterForeground() {
    ZWindow::onEnterForeground();
    // Nothing has been stored before the first cover, and restoring then would have no texts to
    // put in the boxes.
    if (!m_typed) {
        return;
    }
    setNoticeInput();
    m_pSlog->setText(m_typed->first);
    m_pNotice->setText(m_typed->second);
}

void ZFactionHeadWindow::onSelectIconById(int id) {
    showFrame(*m_pIcon, ZFactionHelper::GetFcIconById(id));
    // The sprite's tag is where the chosen id is kept: the emblem grid opens with it and onOKClick
    // posts it. Changing the picture without the tag would save the old emblem.
    m_pIcon->setTag(id);
}

void ZFactionHeadWindow::onOKClick() {
    playButtonSound();
    const std::string slogan = m_pSlog->getText();
    const std::string notice = m_pNotice->getText();
    // The slogan is checked first, so when both texts are refused the player hears of the slogan
    // alone.
    if (!ZFactionHelper::isSloganAllowed(slogan)) {
        ZMessageBox::show(text("ZMP_ILLEGAL_WORD"));
        return;
    }
    // A guild may clear its notice, which the check of free texts alone would refuse.
    if (!notice.empty() && !ZUserTextChecks::checkUserText(notice, true, 0, kNoticeMax)) {
        ZMessageBox::show(text("ZMP_ILLEGAL_NOTICE"));
        return;
    }
    post(GuildAction::ChangeSettings, {{"Icon", m_pIcon->getTag()}, {"Word", slogan}, {"Notice", notice}});
}

} // namespace game
