/// The reader of one letter, with its action button and its deletion.
#pragma once

#include "game/account/mail/MailItem.h"
#include "game/foundation/window/ZWindow.h"

#include <optional>

namespace engine {
class Button;
class Label;
class ScrollView;
} // namespace engine

namespace game {

class ZMailContent : public ZWindow {
public:
    ZMailContent();

    void showMail(const MailItem& mail);
    void resetUI();

private:
    void onMailEvent();
    void onMailDelete();

    Node* m_pContainer = nullptr;
    ScrollView* m_pScrollView = nullptr;
    Label* m_pSubject = nullptr;
    Label* m_pContent = nullptr;
    Button* m_pSBtn = nullptr;

    std::optional<MailItem> m_mail;
    Point m_subjectAt;
    Point m_contentAt;
    Size m_containerSize;
};

} // namespace game
