/*
 * Shows a long text as a scrolling table of paragraphs and runs an action once the player agrees.
 * show is the way in: it either runs the action directly or builds the dialog, gives it the action
 * and makes it its own delegate, so that its OK arrives in onOK. The constructor measures all
 * paragraphs beforehand, and the table callbacks only read the stored texts and heights.
 */
#include "game/account/login/ZLineAccountUsedAgree.h"

#include "game/foundation/config/ZGameConfig.h"
#include "game/foundation/text/ZLocalString.h"
#include "game/foundation/window/Build.h"
#include "platform/actions/CallAction.h"
#include "platform/core/Numbers.h"
#include "platform/text/Label.h"

#include <cmath>
#include <fmt/format.h>

namespace game {
namespace {

const Registered<ZLineAccountUsedAgree> kRegistered;

constexpr std::string_view kAcceptedSetting = "LineAccountUsedAgree";
// The keys run from ZLINE_TERMS_1 to ZLINE_TERMS_57, so a change in the number of texts must be
// made here too.
constexpr int kParagraphCount = 57;
constexpr float kRowWidth = 280;
constexpr float kLineHeight = 12;

Ref<Label> makeParagraphLabel() {
    auto label = make<Label>("", "ArialMT", 9);
    label->setAnchor({});
    label->setDimensions({kRowWidth, 0});
    label->setHorizontalAlignment(HorizontalAlignment::Left);
    return label;
}

} // namespace

ZLineAccountUsedAgree::ZLineAccountUsedAgree() : ZMessageBox("") {
    bind("m_pScrollView", m_pScrollView);
    load("LineAccountUsedAgree.ccbi");

    // Made by the same function as the labels in the rows, so that it wraps the text at the same
    // width and font.
    const Ref<Label> ruler = makeParagraphLabel();
    const auto heightOf = [&ruler](std::string_view paragraph) {
        ruler->setString(paragraph);
        return ruler->getContentSize().height;
    };
    const float oneLine = heightOf("A");
    for (int number = 1; number <= kParagraphCount; ++number) {
        std::string paragraph = text(fmt::format("ZLINE_TERMS_{}", number));
        // Turns the measured height into whole lines. If one line measures 11 and a paragraph 33,
        // that is 3 lines and a row of 36. The lower bound gives an empty paragraph one line, a
        // row of 12.
        const float lines = std::max(1.0F, std::round(heightOf(paragraph) / oneLine));
        m_paragraphs.push_back({std::move(paragraph), lines * kLineHeight});
    }
    m_pScrollView->setDataSource(this);
    m_pScrollView->reloadData();
    m_pScrollView->setContentOffset(m_pScrollView->getMinOffset());
}

void ZLineAccountUsedAgree::show(Ref<CallAction> accept) {
    if (parseInt(ZGameConfig::getConfig(kAcceptedSetting, true)) == 0) {
        const auto dialog = build<ZLineAccountUsedAgree>();
        dialog->m_accept = std::move(accept);
        dialog->setDelegate(dialog.get());
        dialog->present();
    } else if (accept) {
        accept->execute();
    }
}

void ZLineAccountUsedAgree::onOK(ZMessageBox*) {
    if (m_accept) {
        m_accept->execute();
    }
}

Size ZLineAccountUsedAgree::cellSizeForIndex(TableView*, int index) {
    return {kRowWidth, m_paragraphs[index].height};
}

Ref<TableCell> ZLineAccountUsedAgree::cellAtIndex(TableView* table, int index) {
    Ref<TableCell> cell = table->dequeueCell();
    // A reused cell already has its label, but with another paragraph in it, so the text is set in
    // both cases.
    if (!cell) {
        cell = make<TableCell>();
        cell->addChild(makeParagraphLabel());
    }
    cell->childAt<Label>(0)->setString(m_paragraphs[index].text);
    return cell;
}

} // namespace game
