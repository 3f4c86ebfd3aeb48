/*
 * Shows a long text in a scroll view that is resized to fit it. `show` builds the window, picks
 * the file name for the language, fills the labels and only then presents it.
 */
#include "game/foundation/dialogs/ZHelpWindow.h"

#include "game/foundation/config/ZTextReader.h"
#include "game/foundation/text/ZLocalString.h"
#include "platform/controls/ScrollView.h"
#include "platform/text/Label.h"

#include <fmt/format.h>

namespace game {
namespace {

const Registered<ZHelpWindow> kRegistered;

/// For the title above the text and some air below it.
constexpr float kExtraHeight = 150;

} // namespace

ZHelpWindow::ZHelpWindow() {
    bind("m_pScrollView", m_pScrollView);
    bind("m_pHelpTxt", m_pHelpTxt);
    bind("m_pHelpTitle", m_pHelpTitle);
    bind("m_pLabelTitle", m_pLabelTitle);
    load("ColosseumHelp.ccbi");
}

ZHelpWindow* ZHelpWindow::show(std::string_view file, std::string_view title, std::string_view windowTitle) {
    const auto window = build<ZHelpWindow>();
    window->initWithConfig(ZLocalString::getLocalResName(file), title, windowTitle);
    window->presentRootLayer(Fade::Yes);
    return window;
}

void ZHelpWindow::initWithConfig(std::string_view file, std::string_view title, std::string_view windowTitle) {
    m_pLabelTitle->setString(windowTitle);
    m_pHelpTitle->setString(title);
    const bool hasFolder = file.find('/') != std::string_view::npos;
    // Taking the rest before any token keeps the blanks and line breaks and leaves out the word
    // substitutions. The view points into the temporary reader and ends with this statement, so
    // don't store it. "rules.txt" becomes "config/rules.txt", while "a/rules.txt" stays.
    m_pHelpTxt->setString(ZTextReader(fmt::format("{}{}", hasFolder ? "" : "config/", file)).getRest());

    const Size before = m_pScrollView->getContainerSize();
    const float height = m_pHelpTxt->getContentSize().height + kExtraHeight;
    m_pScrollView->setContainerSize({before.width, height});
    for (Label* label : {m_pHelpTitle, m_pHelpTxt}) {
        // Moves each label by the growth of the container, so its distance from the upper edge
        // stays: from 400 to 1000 high, both go up by 600.
        label->setPositionY(label->getPosition().y + height - before.height);
    }
    // Has to follow the resize, because the smallest offset depends on the container's height.
    m_pScrollView->setContentOffset(m_pScrollView->getMinOffset());
}

} // namespace game
