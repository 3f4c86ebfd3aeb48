/*
 * Shows one letter in a scroll view, with a button that depends on the letter's type. showMail
 * stores the letter and calls resetUI, which lays everything out afresh from the positions and
 * size that the constructor recorded. onMailEvent branches on the same type as the button's
 * caption, so the two must be changed together. Deletion asks for confirmation, closes the window
 * and then sends the request.
 */
#include "game/account/mail/ZMailContent.h"

#include "game/account/AccountScreens.h"
#include "game/account/mail/MailActions.h"
#include "game/foundation/Screens.h"
#include "game/foundation/dialogs/ZMessageBox.h"
#include "game/foundation/text/ZLocalString.h"
#include "game/foundation/ui/ZUIHelper.h"
#include "game/modes/ModeScreens.h"
#include "platform/controls/Button.h"
#include "platform/controls/ScrollView.h"
#include "platform/text/Label.h"

#include <algorithm>

namespace game {
namespace {

const Registered<ZMailContent> kRegistered;

/// Room below and above the text.
constexpr float kMargin = 100;

// These are values of MailItem::Type, which also number the tabs of the mail list. Type 0 has no
// action here.
enum MailType { kBattleMail = 1, kFriendMail = 2 };

} // namespace

ZMailContent::ZMailContent() {
    bind("m_pContainer", m_pContainer);
    bind("m_pScrollView", m_pScrollView);
    bind("m_pSubject", m_pSubject);
    bind("m_pContent", m_pContent);
    bind("m_pSBtn", m_pSBtn);
    on("onMailEvent", &ZMailContent::onMailEvent);
    on("onMailDelete", &ZMailContent::onMailDelete);
    load("MailContent.ccbi");

    m_pScrollView->setContainer(m_pContainer);
    m_pScrollView->setContentOffset({});
    // Recorded before resetUI moves anything. It measures its shifts from these values, so
    // repeated calls do not add up.
    m_subjectAt = m_pSubject->getPosition();
    m_contentAt = m_pContent->getPosition();
    m_containerSize = m_pContainer->getContentSize();
}

void ZMailContent::showMail(const MailItem& mail) {
    // Keeps a copy, so the reader does not depend on the list's own letter, which may be erased
    // while this is open.
    m_mail = mail;
    resetUI();
}

void ZMailContent::resetUI() {
    if (!m_mail) {
        return;
    }
    m_pSubject->setString(m_mail->Subject);
    m_pContent->setString(m_mail->Content.value_or(std::string()));
    const float height = m_pContent->getContentSize().height + kMargin;
    m_pSubject->setPosition(m_subjectAt);
    m_pContent->setPosition(m_contentAt);
    // Back to the layout's size first, so that a short letter shown after a long one does not keep
    // the larger container.
    m_pScrollView->setContainerSize(m_containerSize);
    // With a container 300 high and a text of 450, height is 550. The container grows by 250 and
    // both labels move up by 250, which keeps their distance from the top edge.
    if (height > m_containerSize.height) {
        m_pScrollView->setContainerSize({m_containerSize.width, height});
        const float shift = height - m_containerSize.height;
        m_pSubject->setPosition(m_subjectAt + Point{0, shift});
        m_pContent->setPosition(m_contentAt + Point{0, shift});
    }
    // Starts at the top of the letter.
    m_pScrollView->setContentOffset({0, std::min(m_pScrollView->getMinOffset().y, 0.0F)});
    // Any other type hides the button, and onMailEvent does nothing for it.
    switch (m_mail->Type) {
    case kBattleMail:
        ZUIHelper::setButtonString(text("ZCOM_LADDER"), m_pSBtn);
        m_pSBtn->setVisible(true);
        break;
    case kFriendMail:
        ZUIHelper::setButtonString(text("ZCOM_FRIEND"), m_pSBtn);
        m_pSBtn->setVisible(true);
        break;
    default:
        m_pSBtn->setVisible(false);
    }
}

void ZMailContent::onMailEvent() {
    playButtonSound();
    if (!m_mail) {
        return;
    }
    if (m_mail->Type == kBattleMail) {
        screens::open(screens::WeeklyBattles);
    } else if (m_mail->Type == kFriendMail) {
        screens::open(screens::LineFriends);
    }
}

void ZMailContent::onMailDelete() {
    playButtonSound();
    ZMessageBox::confirm(this, text("ZMAIL_DELETE_TIP"), text("ZCOM_TIP_MSG"), [this] {
        dismissRootLayer(Fade::Yes);
        // With no letter set, the window closes without a request.
        if (m_mail) {
            post(MailAction::DeleteMail, {{"MailID", m_mail->Mid}});
        }
    });
}

} // namespace game
