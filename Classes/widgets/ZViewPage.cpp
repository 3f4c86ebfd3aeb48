/*
 * Gathers the text fields of a page into one message to the Java side, and brings that side's
 * commands back to the right box. Outgoing calls pass through `send` and `toDictionary`, which
 * describe the registered boxes in order. Incoming commands enter at the manager, which offers
 * them to its pages until one of them owns the id. The page then updates the box and tells its
 * delegate. Pages own their boxes, while the manager holds its pages weakly, so a closed window is
 * not kept alive by it.
 */
#include "Classes/widgets/ZViewPage.h"

#include "Classes/data/Json.h"
#include "Classes/net/ZNetManager.h"
#include "platform/core/Log.h"
#include "platform/core/Singleton.h"

#include <algorithm>

namespace zolta {
namespace {

void logCommand(std::string_view command, const ZEditBox& box, std::string_view text) {
    engine::log("ZViewPage::{}:id({:x}),text({})", command, static_cast<unsigned>(box.getID()),
                box.isPassword() ? "" : text);
}

} // namespace

ZViewPage::ZViewPage() {
    ZViewPageManager::getInstance()->registerViewPage(this);
}

void ZViewPage::registerView(ZEditBox* box) {
    // Boxes are compared by id, so registering one twice leaves a single entry. The box must not
    // be null, since its id is read at once.
    if (!findBox(box->getID())) {
        m_boxes.emplace_back(box);
    }
}

void ZViewPage::unregisterView(ZEditBox* box) {
    std::erase(m_boxes, box);
}

std::optional<Params> ZViewPage::toDictionary(ViewMessage message) {
    // Without boxes there is no value, which is how `send` knows not to send.
    if (m_boxes.empty()) {
        return std::nullopt;
    }
    std::vector<Params> views;
    // A second list for the log, since the Java side needs the text of a password box and the log
    // must not show it.
    std::vector<Params> loggedViews;
    for (const auto& box : m_boxes) {
        views.push_back(box->toDictionary(message));
        loggedViews.push_back(views.back());
        if (box->isPassword()) {
            loggedViews.back().get()->remove("text");
        }
    }
    engine::log("views: {}", dictionaryToJSON(Params{{"all", loggedViews}}));
    return Params{{"all", views}};
}

void ZViewPage::send(ViewMessage message) {
    if (const auto views = toDictionary(message)) {
        ZNetManager::getInstance()->sendMessage(static_cast<int>(message), *views);
    }
}

bool ZViewPage::checkView(int id, std::string_view text) {
    // A strong reference, because the delegate may unregister the box or close its window while it
    // is being called.
    const engine::Ref box = findBox(id);
    if (!box) {
        return false;
    }
    logCommand("checkView", *box, text);
    // Unlike `setText` below, this reports a text that differs from the box's own. If the last
    // change has already come in through `setText`, the two are equal and nothing is sent.
    box->setText(text);
    if (engine::EditBoxDelegate* delegate = box->getDelegate()) {
        // Keeps the delegate alive until its own callback has returned, even if the callback drops
        // the last other reference to it.
        const auto alive = engine::keepAlive(delegate);
        delegate->editBoxEditingDidEnd(box);
    }
    return true;
}

bool ZViewPage::setText(int id, std::string_view text) {
    const engine::Ref box = findBox(id);
    if (!box) {
        return false;
    }
    logCommand("setText", *box, text);
    // The Java side already shows this text, so the box takes it without reporting it back.
    box->setTextEx(text);
    if (engine::EditBoxDelegate* delegate = box->getDelegate()) {
        const auto alive = engine::keepAlive(delegate);
        delegate->editBoxTextChanged(box, std::string(text));
    }
    return true;
}

ZEditBox* ZViewPage::findBox(int id) const {
    const auto found =
        std::find_if(m_boxes.begin(), m_boxes.end(), [id](const ZEditBox* box) { return box->getID() == id; });
    return found != m_boxes.end() ? found->get() : nullptr;
}

ZViewPageManager* ZViewPageManager::getInstance() {
    return &engine::immortal<ZViewPageManager>();
}

void ZViewPageManager::registerViewPage(ZViewPage* page) {
    unregisterView(nullptr); // drops the pages that are gone
    if (std::find(m_pages.begin(), m_pages.end(), page) == m_pages.end()) {
        m_pages.emplace_back(page);
    }
}

void ZViewPageManager::unregisterView(ZViewPage* page) {
    std::erase(m_pages, page);
}

bool ZViewPageManager::offer(bool (ZViewPage::*command)(int, std::string_view), int id, std::string_view text) {
    // The page registered last is asked first. A command returns false only when it has not found
    // the box, before it calls a delegate, so the list is unchanged whenever the loop goes on.
    for (std::size_t end = m_pages.size(); end > 0; --end) {
        // Null for a page that is gone, which is then skipped. Otherwise it holds the page while
        // the command runs, as a delegate may close the window.
        const engine::Ref page = m_pages[end - 1].get();
        if (page && (page.get()->*command)(id, text)) {
            return true;
        }
    }
    return false;
}

} // namespace zolta
