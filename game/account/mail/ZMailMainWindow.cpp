/*
 * Keeps the mail box as one vector per type and shows one of them at a time under its tab.
 * onPresented asks for the list, and showMail replaces all vectors with the reply. showBody,
 * deleteMail and deleteTab change them as later replies arrive, and resetUI then redraws tabs,
 * count and list. A tapped letter opens at once if its body is known; otherwise the body is
 * fetched and stored in the letter, so the next tap needs no request.
 */
#include "game/account/mail/ZMailMainWindow.h"

#include "game/account/AccountScreens.h"
#include "game/account/mail/MailActions.h"
#include "game/account/mail/ZMailContent.h"
#include "game/foundation/Openers.h"
#include "game/foundation/config/ZGameConfig.h"
#include "game/foundation/dialogs/ZMessageBox.h"
#include "game/foundation/manager/CrossDelegate.h"
#include "game/foundation/model/UserInfoReader.h"
#include "game/foundation/text/Numerals.h"
#include "game/foundation/text/ZLocalString.h"
#include "game/foundation/ui/Pictures.h"
#include "game/foundation/ui/ZUIHelper.h"
#include "game/foundation/window/TouchPriority.h"
#include "platform/controls/Button.h"
#include "platform/text/Label.h"

#include <algorithm>
#include <fmt/format.h>

namespace game {
namespace {

const Registered<ZMailCell> kRegisteredCell;
const Registered<ZMailMainWindow> kRegistered;
const screens::Opens<ZMailMainWindow> kOpens(screens::Mail);

// The index is both the tab number and MailItem::Type, so the order must follow the server's
// types.
constexpr std::string_view kTabTitles[MailItem::kTypes] = {"ZMAIL_SYSTEM", "ZMAIL_BATTLE", "ZMAIL_SOCIAL"};

int unreadOf(const std::vector<MailItem>& mails) {
    return static_cast<int>(std::ranges::count_if(mails, [](const MailItem& mail) { return mail.Status == 0; }));
}

} // namespace

ZMailCell::ZMailCell() {
    bind("m_pImg", m_pImg);
    bind("m_pSubject", m_pSubject);
    bind("m_pTime", m_pTime);
    bind("m_pUserName", m_pUserName);
    load("MailCell.ccbi");
}

void ZMailCell::resetUI() {
    // A cell that was given no letter keeps the look of its layout.
    if (!m_item) {
        return;
    }
    m_pSubject->setString(m_item->Subject);
    // Every letter comes from the system; the server's sender is not shown.
    m_pUserName->setString(text("ZMAIL_SYSTEM"));
    m_pTime->setString(CrossDelegate::GetDateString(m_item->Time));
    if (m_item->Status == 0) {
        showFrame(*m_pImg, "icon_a_11_a.png");
    } else if (m_item->Status == 1) {
        showFrame(*m_pImg, "icon_a_11_b.png");
    }
}

// Finds the parts by their position among the children: button, badge, count. The layout must keep
// that order. Badge and count stay hidden until setInfo learns of unread letters.
void ZMailMainWindow::MailTypeNode::initFromNode(Node* node) {
    button = node->childAt<Button>(0);
    badge = node->childAt<Node>(1);
    count = node->childAt<Label>(2);
    if (badge) {
        badge->setVisible(false);
    }
    if (count) {
        count->setVisible(false);
    }
}

void ZMailMainWindow::MailTypeNode::setInfo(bool selected, int unread) const {
    if (button) {
        button->setTitleColorForState(ZUIHelper::getColor(selected ? Palette::Ink : Palette::Brown),
                                      ControlState::Normal);
        ZUIHelper::setButtonImg(selected ? "base_tab1_b.png" : "base_tab1_a.png", button);
    }
    if (badge) {
        badge->setVisible(unread >= 1);
    }
    if (count) {
        count->setVisible(unread >= 1);
        showNumber(*count, unread);
    }
}

// The texts are looked up on the first call and kept for the rest of the run, so the returned view
// stays valid. A tab outside 0 to 2 makes at throw.
std::string_view ZMailMainWindow::tabTitle(int tab) {
    static const std::array<std::string, MailItem::kTypes> titles = [] {
        std::array<std::string, MailItem::kTypes> texts;
        for (int i = 0; i < MailItem::kTypes; ++i) {
            texts[i] = text(kTabTitles[i]);
        }
        return texts;
    }();
    return titles.at(static_cast<std::size_t>(tab));
}

ZMailMainWindow::ZMailMainWindow() {
    bind("m_rootNode", m_rootNode);
    bind("m_pCount", m_pCount);
    bind("m_pName", m_pName);
    bind("m_pBtnDeleteAll", m_pBtnDeleteAll);
    m_list.bindTo(*this, "m_pTable");
    m_list.onFill([](ZMailCell& cell, const MailItem& mail, int) {
        // The letter goes in first, because resetUI draws from the cell's stored item.
        cell.setItem(mail);
        cell.resetUI();
    });
    m_list.onTap([this](ZMailCell&, const MailItem& mail, int) { openMail(mail); });
    on("onTabClick", [this](int tag) {
        playButtonSound();
        // Keeps m_currentTab a valid index into m_mails. Any other tag leaves the tab unchanged
        // and only redraws.
        if (tag >= 0 && tag < MailItem::kTypes) {
            m_currentTab = tag;
        }
        resetUI();
    });
    on("onDeleteAllClick", [this] {
        playButtonSound();
        ZMessageBox::confirm(this, text("ZMAIL_DELETE_ALL_TIP"), text("ZCOM_TIP_MSG"), [this] {
            // The tab is read when the player confirms. deleteTab later goes by the type in the
            // reply, so switching tabs in the meantime does not empty the wrong one.
            post(MailAction::DeleteAllMail, {{"Type", m_currentTab}});
        });
    });
    load("MailMain.ccbi", {"ui/ladder960.plist"});

    for (int tab = 0; tab < MailItem::kTypes; ++tab) {
        // The tabs carry the tags 0 to 2 in the layout, equal to the types they show.
        if (Node* node = m_rootNode->childByTag(tab)) {
            m_tabs[static_cast<std::size_t>(tab)].initFromNode(node);
        }
    }
    m_pBtnDeleteAll->setTouchPriority(priority::kAboveList);

    onSuccess(MailAction::ListMail, &ZMailMainWindow::showMail);
    onSuccess(MailAction::ReadMail, &ZMailMainWindow::showBody);
    onSuccess(MailAction::DeleteMail, &ZMailMainWindow::deleteMail);
    onSuccess(MailAction::DeleteAllMail, &ZMailMainWindow::deleteTab);
    // Draws the tabs with no letters yet; the list is requested only once the window is presented.
    resetUI();
}

void ZMailMainWindow::onPresented() {
    post(MailAction::ListMail);
}

void ZMailMainWindow::resetUI() {
    for (int tab = 0; tab < MailItem::kTypes; ++tab) {
        // Unread letters are counted for every tab, not just the selected one, so a badge also
        // points to letters out of view.
        m_tabs[static_cast<std::size_t>(tab)].setInfo(tab == m_currentTab, unreadOf(m_mails[tab]));
    }
    const auto& mails = m_mails[static_cast<std::size_t>(m_currentTab)];
    // With 12 letters in this tab and a maximum of 50 this reads 12/50.
    m_pCount->setString(fmt::format("{}/{}", mails.size(), m_maxCount));
    m_pName->setString(tabTitle(m_currentTab));
    m_list.show(mails, false);
}

// Searches all tabs, as a request carries only the letter's id. The pointer leads into a vector
// and holds only until that vector is changed; it is null if the letter is gone.
MailItem* ZMailMainWindow::findMail(int mid) {
    for (auto& mails : m_mails) {
        if (const auto found = std::ranges::find(mails, mid, &MailItem::Mid); found != mails.end()) {
            return &*found;
        }
    }
    return nullptr;
}

void ZMailMainWindow::openMail(const MailItem& mail) {
    // Tests whether a body was fetched, not whether it has text, so a letter with an empty body is
    // not requested again.
    if (mail.Content) {
        showMailContent(mail);
    } else {
        post(MailAction::ReadMail, {{"MailID", mail.Mid}});
    }
}

void ZMailMainWindow::showMailContent(const MailItem& mail) {
    present<ZMailContent>()->showMail(mail);
}

// Every list reply starts from empty vectors, so bodies fetched earlier are dropped and will be
// requested again on a tap.
void ZMailMainWindow::showMail(DataView reply) {
    const DataView list = reply["MailList"];
    m_maxCount = list["MaxCount"].asInt();
    for (auto& mails : m_mails) {
        mails.clear();
    }
    int highest = 0;
    for (const DataView entry : list["List"]) {
        MailItem mail = MailItem::parse(entry);
        // Taken before the type is checked, so letters without a tab count too. Ids 14, 20 and 17,
        // where 20 has type 5, give a highest of 20 but only two letters kept.
        highest = std::max(highest, mail.Mid);
        if (mail.Type >= 0 && mail.Type < MailItem::kTypes) {
            m_mails[static_cast<std::size_t>(mail.Type)].push_back(std::move(mail));
        }
    }
    // The setting only ever rises here, and a list with nothing newer neither writes it nor
    // notifies. It is stored before the notification, so that listeners already read the new
    // value.
    if (ZGameConfig::getIntValue(settings::kHighestMailSeen) < highest) {
        ZGameConfig::setConfig(settings::kHighestMailSeen, highest);
        notifications().post(kMailChanged);
    }
    resetUI();
}

// Marks the letter read locally, without asking for the list again, so the redraw at the end
// lowers the unread count at once.
void ZMailMainWindow::showBody(ZDataRequest& request) {
    // The letter that was asked for, which need not be the one tapped last, and may have gone meanwhile.
    MailItem* mail = findMail(request.getParam()["MailID"].asInt());
    if (!mail) {
        return;
    }
    mail->Content = request["Body"].asString();
    mail->Status = 1;
    showMailContent(*mail);
    resetUI();
}

void ZMailMainWindow::deleteMail(ZDataRequest& request) {
    // The id comes from the request's own parameters, so the reply need not repeat it. An id that
    // is no longer present removes nothing.
    const int mid = request.getParam()["MailID"].asInt();
    for (auto& mails : m_mails) {
        std::erase_if(mails, [mid](const MailItem& mail) { return mail.Mid == mid; });
    }
    resetUI();
}

void ZMailMainWindow::deleteTab(DataView reply) {
    // A reply without a type counts as -1 and clears nothing, whereas a default of 0 would empty
    // the first tab.
    const int type = reply["Type"].asInt(-1);
    if (type >= 0 && type < MailItem::kTypes) {
        m_mails[static_cast<std::size_t>(type)].clear();
    }
    resetUI();
}

} // namespace game
