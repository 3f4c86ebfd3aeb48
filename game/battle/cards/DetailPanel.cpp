/*
 * Runs the common part of a detail window: the constructor binds layout members by name, loadPanel
 * reads the layout and styles them, and showSummary fills them from a user object. resetButton
 * chooses the action button's caption and the tag for a plain close. Closing ends in
 * closeAndReport, which dismisses the window and then hands the tag to the subclass through
 * report. Losing its parent makes the window drop its large pictures.
 */
#include "game/battle/cards/DetailPanel.h"

#include "Classes/widgets/ZRichLabelTTF.h"
#include "game/foundation/model/ZUserObject.h"
#include "game/foundation/resources/ZThreadTextureCache.h"
#include "game/foundation/text/ZLocalString.h"
#include "game/foundation/ui/Pictures.h"
#include "game/foundation/ui/ZUIHelper.h"
#include "game/foundation/widgets/ZRichSprite.h"
#include "game/foundation/window/TouchPriority.h"
#include "platform/controls/Button.h"
#include "platform/render/ProgressTimer.h"

#include <fmt/format.h>

namespace game {

DetailPanel::DetailPanel(const Kind& kind) : m_kind(kind) {
    m_face.bind(*this);
    bind(kind.actionButton, m_pBtnConfig);
    bind("m_pInfoName", m_pInfoName);
    bind("m_pInfoRace", m_pInfoRace);
    bind("m_pInfoRaceIcon", m_pInfoRaceIcon);
    bind("m_pInfoLevel", m_pInfoLevel);
    bind("m_pInfoExp", m_pInfoExp);
    bind("m_pInfoExpProgress", m_pInfoExpProgress);
    bind("m_pInfoAbout", m_pInfoAbout);
    on("onConfigClick", &DetailPanel::onConfigClick);
}

void DetailPanel::loadPanel(std::string_view layout, std::initializer_list<std::string_view> sheets) {
    // The bound members are dereferenced below, so nothing is styled unless the layout was read.
    if (!load(layout, sheets)) {
        return;
    }
    m_face.arrange(m_kind.nameX);
    m_pInfoName->setStroke(colors::kBlack, 1, 255);
    m_pInfoExp->setStroke(colors::kBlack, 1, 255);
    m_pInfoAbout->setShadow(colors::kBlack, {1, -1}, 255);
    m_pBtnConfig->setTouchPriority(priority::kAboveList);
}

void DetailPanel::showSummary(const ZUserObject& object) {
    const ZKey& record = object.key();
    m_face.show(object);
    m_pInfoName->setString(record.name);
    m_pInfoRace->setString(text(m_kind.raceText, object.getRaceName()));
    // Race 3 gives fanmai_icon3_b.png; zero or a negative race passes an empty frame name.
    showFrame(*m_pInfoRaceIcon, record.race > 0 ? fmt::format("fanmai_icon{}_b.png", record.race) : "");
    m_pInfoAbout->setString(record.description);
    m_pInfoLevel->setString(fmt::format("Lv{}", object.getLevel()));
    m_pInfoExp->setString(object.getExpStr());
    m_pInfoExpProgress->setPercentage(object.getExpPercentage());
}

// A button with a caption is shown with its own value as the tag, and a plain close then reports
// None: PutIn shows ZCDI_UP and closes with None. A value without a caption hides the button and
// becomes itself what a plain close reports.
void DetailPanel::resetButton(EDetailBtn button) {
    const std::string_view caption = button == EDetailBtn::TakeOut     ? "ZCDI_DOWN"
                                     : button == EDetailBtn::PutIn     ? "ZCDI_UP"
                                     : button == EDetailBtn::Configure ? m_kind.configureText
                                                                       : "";
    m_pBtnConfig->setVisible(!caption.empty());
    m_closeTag = static_cast<int>(caption.empty() ? button : EDetailBtn::None);
    if (!caption.empty()) {
        m_pBtnConfig->setTag(static_cast<int>(button));
        ZUIHelper::setButtonString(text(caption), m_pBtnConfig);
    }
}

void DetailPanel::onConfigClick() {
    playButtonSound();
    // Configure opens the editor with no dismissal or report from here.
    if (m_pBtnConfig->getTag() == static_cast<int>(EDetailBtn::Configure)) {
        m_kind.openEditor();
    } else {
        closeAndReport(m_pBtnConfig->getTag());
    }
}

void DetailPanel::onBackClick() {
    closeAndReport(m_closeTag);
}

void DetailPanel::closeAndReport(int tag) {
    dismissRootLayer(Fade::Yes);
    report(tag);
}

void DetailPanel::setParent(Node* parent) {
    ZWindow::setParent(parent);
    if (!parent) {
        // A battle keeps all pictures cached while it runs, but not these large ones.
        ZThreadTextureCache* cache = ZThreadTextureCache::getInstance();
        // The setting belongs to the shared cache, so its former value is put back afterwards
        // rather than a fixed false.
        const bool wasAutoRelease = cache->isAutoRelease();
        cache->setAutoRelease(true);
        dropPictures();
        cache->setAutoRelease(wasAutoRelease);
    }
}

void DetailPanel::dropPictures() {
    m_face.icon->setTexture(nullptr);
    m_face.race->setTexture(nullptr);
}

} // namespace game
