/// The mail box: three tabs of letters, read in `ZMailContent`.
#pragma once

#include "game/account/mail/MailItem.h"
#include "game/foundation/list/CellList.h"
#include "game/foundation/window/ZWindow.h"

#include <array>
#include <optional>

namespace engine {
class Button;
class Label;
class Sprite;
} // namespace engine

namespace game {

class ZMailCell : public ZTableViewCell, public ZTableCellCheckingTouch {
public:
    ZMailCell();

    // Stores a copy of the letter, so the cell does not follow later changes to the window's own
    // item until it is set again.
    void setItem(const MailItem& item) { m_item = item; }
    void resetUI();

    bool checkTouch(const Touch&) override { return false; }

private:
    Sprite* m_pImg = nullptr;
    Label* m_pSubject = nullptr;
    Label* m_pTime = nullptr;
    Label* m_pUserName = nullptr;
    // Empty until the first `setItem`, so a cell can exist before it has a letter.
    std::optional<MailItem> m_item;
};

class ZMailMainWindow : public ZWindow {
public:
    ZMailMainWindow();

    void onPresented() override;

    /// A tab: its button, its badge and the badge's count are the node's first three children.
    struct MailTypeNode {
        // The three pointers start out null; they are meant to be filled from the tab's node by
        // `initFromNode`.
        Button* button = nullptr;
        Node* badge = nullptr;
        Label* count = nullptr;

        void initFromNode(Node* node);
        void setInfo(bool selected, int unread) const;
    };

    static std::string_view tabTitle(int tab);

private:
    void resetUI();
    void openMail(const MailItem& mail);
    void showMailContent(const MailItem& mail);
    MailItem* findMail(int mid);

    void showMail(DataView reply);
    void showBody(ZDataRequest& request);
    void deleteMail(ZDataRequest& request);
    void deleteTab(DataView reply);

    Node* m_rootNode = nullptr;
    Label* m_pCount = nullptr;
    Label* m_pName = nullptr;
    Button* m_pBtnDeleteAll = nullptr;
    CellList<ZMailCell, MailItem> m_list;

    // Has the same length as `m_tabs`, so one mail type indexes both a tab's letters and its
    // controls. The letters are held by value: a pointer to one stops being valid when its vector
    // grows or an earlier letter is erased.
    std::array<std::vector<MailItem>, MailItem::kTypes> m_mails;
    std::array<MailTypeNode, MailItem::kTypes> m_tabs;
    int m_currentTab = 0;
    int m_maxCount = 50;
};

} // namespace game
