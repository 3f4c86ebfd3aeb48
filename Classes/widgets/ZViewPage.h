/// The native text fields of one window, and the register through which the Java side's commands find them.
#pragma once

#include "Classes/app/ZObject.h"
#include "Classes/widgets/ZEditBox.h"

#include <optional>
#include <vector>

namespace zolta {

/// No log line carries the text of a password field.
class ZViewPage : public ZObject {
public:
    /// The page is known to the manager until it is destroyed.
    ZViewPage();

    void registerView(ZEditBox* box);
    void unregisterView(ZEditBox* box);

    /// Each sends one message about all boxes, and none when there are no boxes.
    void create() { send(ViewMessage::Create); }
    void remove() { send(ViewMessage::Remove); }
    void show() { send(ViewMessage::Show); }
    void hide() { send(ViewMessage::Hide); }
    void refresh() { send(ViewMessage::Refresh); }
    static void refreshView(ZEditBox* box) { box->send(ViewMessage::Refresh); }
    std::optional<Params> toDictionary(ViewMessage message);

    /// The player has ended the editing, or has changed the text. False when the box is not on this page.
    bool checkView(int id, std::string_view text);
    bool setText(int id, std::string_view text);

private:
    void send(ViewMessage message);
    ZEditBox* findBox(int id) const;

    std::vector<engine::Ref<ZEditBox>> m_boxes;
};

class ZViewPageManager {
public:
    static ZViewPageManager* getInstance();

    /// Pages are not owned.
    void registerViewPage(ZViewPage* page);
    void unregisterView(ZViewPage* page);

    /// False when no page has the box.
    bool checkView(int id, std::string_view text) { return offer(&ZViewPage::checkView, id, text); }
    bool setText(int id, std::string_view text) { return offer(&ZViewPage::setText, id, text); }

private:
    bool offer(bool (ZViewPage::*command)(int, std::string_view), int id, std::string_view text);

    std::vector<engine::Weak<ZViewPage>> m_pages;
};

} // namespace zolta
