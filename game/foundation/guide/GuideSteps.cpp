/*
 * Holds the steps that a guide overlay runs: chat typed out letter by letter, a click on one node,
 * and a reward confirmed by the server. Each step finds the overlay through its action target,
 * reads the guide's number from the overlay's tag, and sets `m_done` when it is through. Tip boxes
 * are stored by key, which is the line for a chat and one fixed key for a click. Script steps
 * count from 1, while the table rows count from 0.
 */
#include "game/foundation/guide/GuideSteps.h"

#include "Classes/app/ScreenData.h"
#include "game/foundation/config/Pieces.h"
#include "game/foundation/config/PlayerTables.h"
#include "game/foundation/config/ZGameConfig.h"
#include "game/foundation/guide/ZNewbieGuide.h"
#include "game/foundation/text/ZLocalString.h"
#include "game/foundation/ui/ZUIHelper.h"
#include "platform/actions/Actions.h"
#include "platform/text/Label.h"

#include <bit>

namespace game {
namespace {

constexpr float kTypingInterval = 0.1F;

Point worldCentreOf(const Node& node) {
    return node.toWorld(node.getContentSize().center());
}

/// A continuation byte counts by the same bits as a leading one, so that broken text still comes to its end.
std::size_t characterLength(char first) {
    // Shifting out the top two bits leaves the ones that lengthen the sequence. 0xE0 becomes 0x80
    // with one leading one, so the length is 3; 0xC3 has none left and gives 2. ASCII, and lead
    // bytes that would claim more than 4, count as a single byte.
    const auto byte = static_cast<std::uint8_t>(first);
    const int length = 2 + std::countl_one(static_cast<std::uint8_t>(byte << 2));
    return byte < 0x80 || length > 4 ? 1 : static_cast<std::size_t>(length);
}

void floatRewardLine(const std::string& line, Point from, float index) {
    const auto label = make<Label>(line, "Arial-BoldMT", 15.0F);
    label->setVisible(false);
    label->setPosition(from);
    ZUIHelper::addToTopMost(label);
    // Later lines start later and rise less, so they end up stacked: the first climbs 30, the
    // second 14 after 0.4 seconds, and the third ends 2 below its start.
    label->runAction(act::sequence(act::delay(0.4F * index), act::show(),
                                   act::moveBy(0.5F - 0.1F * index, {0, 30 - 16 * index}), act::delay(1),
                                   act::fadeOut(0.2F), act::removeSelf()));
}

} // namespace

ZGuideTipBox ZGuideTipBox::create(const Node& node, Size margin) {
    const Size size = node.getContentSize();
    // The margin is added after scaling, and once per axis, not per side: a node of 80 by 40 at
    // scale 0.5 with a margin of 1 gives 41 by 21.
    return {Kind::Frame,
            {size.width * node.getScaleX() + margin.width, size.height * node.getScaleY() + margin.height},
            worldCentreOf(node)};
}

ZGuideTipBox ZGuideTipBox::create(Size size, Point centre) {
    return {Kind::Frame, size, centre + currentScreenData()->offset};
}

ZGuideTipBox ZGuideArrow::create(const Node& node, Size margin) {
    const ZGuideTipBox frame = ZGuideTipBox::create(node, margin);
    return create(frame.size, frame.centre);
}

// The span points into the stored boxes, so it must not be kept while boxes are being added. An
// unknown key gives an empty one.
std::span<const ZGuideTipBox> ZGuideTipBoxDelegate::getTipBoxes(int key) const {
    const auto found = m_tipBoxes.find(key);
    return found != m_tipBoxes.end() ? found->second : std::span<const ZGuideTipBox>();
}

ZNewbieGuide* ZNewbieAction::getOverlay() const {
    return dynamic_cast<ZNewbieGuide*>(getTarget());
}

void ZNewbieAction::stop() {
    if (ZNewbieGuide* overlay = getOverlay()) {
        overlay->onNewbieActionEnd(this);
    }
}

void ZGuideChat::startWithTarget(Node* target) {
    ZNewbieAction::startWithTarget(target);
    getOverlay()->clear();
    showLine(m_first);
}

void ZGuideChat::showLine(int line) {
    ZNewbieGuide* overlay = getOverlay();
    const int guide = overlay->getTag();
    // Running past the last line and finding no row both end the chat, so a range longer than the
    // table stops by itself.
    const ZNewbie* record = ZNewbie::newbies.find(guide, line - 1);
    if (line > m_last || !record) {
        m_done = true;
        return;
    }
    m_step = line;
    if (line > m_first) {
        ZNewbieGuide::log(guide, line - 1);
    }
    m_text = record->chat;
    m_shownBytes = 0;
    m_elapsed = 0;
    // A negative portrait leaves the speaker as it was.
    if (record->portrait >= 0) {
        overlay->showSpeaker(record->portrait, record->side != 0);
    }
    overlay->showChatDlg(m_text != "0");
    if (const auto boxes = getTipBoxes(line); !boxes.empty()) {
        overlay->uncover(boxes);
    }
}

void ZGuideChat::step(float dt) {
    m_elapsed += dt;
    if (m_done || m_elapsed <= kTypingInterval) {
        return;
    }
    // Reset to zero instead of reduced by the interval, so a slow frame still brings no more than
    // one character.
    m_elapsed = 0;
    if (m_shownBytes <= m_text.size()) {
        getOverlay()->setChatText(std::string_view(m_text).substr(0, m_shownBytes));
        const std::size_t rest = m_text.size() - m_shownBytes;
        // The extra 1 at the end tells "drawn in full" from "about to be drawn". For "ab" the
        // ticks draw nothing, "a" and "ab", and the count then stands at 3, beyond the text. The
        // minimum keeps a cut-off character from running past the end.
        m_shownBytes += rest == 0 ? 1 : std::min(rest, characterLength(m_text[m_shownBytes]));
    } else if (m_autoDone) {
        showLine(m_step + 1);
    }
}

void ZGuideChat::touchEnded(const Touch&) {
    if (m_shownBytes >= m_text.size()) {
        showLine(m_step + 1);
    } else {
        // The first touch only completes the line, which the next tick of `step` draws; another
        // touch moves on.
        m_shownBytes = m_text.size();
    }
}

void ZGuideClick::startWithTarget(Node* target) {
    ZNewbieAction::startWithTarget(target);
    std::vector<ZGuideTipBox> boxes;
    if (m_node) {
        // Unlike a tip box, the hole takes no account of the node's scale.
        const Size size = m_node->getContentSize();
        boxes.push_back(
            ZGuideArrow::create({size.width + m_margin.width, size.height + m_margin.height}, worldCentreOf(*m_node)));
    }
    const auto tips = getTipBoxes(kTipKey);
    boxes.insert(boxes.end(), tips.begin(), tips.end());
    getOverlay()->uncover(boxes);
    getOverlay()->showChatDlg(false);
}

bool ZGuideClick::touchBegan(const Touch& touch) {
    if (m_node) {
        const Node* parent = m_node->getParent();
        // A bounding box is in the coordinates of the node's parent, so the touch is converted to
        // those first.
        m_done = m_node->getBoundingBox().contains(parent ? parent->toLocal(touch.location) : touch.location);
    }
    // A hit is not claimed, so the same touch that ends this step can go on to the node beneath; a
    // miss is claimed and stops here.
    return !m_done;
}

void ZGuideClick::stop() {
    getOverlay()->clear();
    ZNewbieAction::stop();
}

ZGuideReward::ZGuideReward(int step) : ZNewbieAction(step) {
    // Listens from construction, not from the start, because the reply for step 1 may come while
    // earlier steps are still running. `takeReply` then keeps the guide's number for
    // `startWithTarget`.
    onReply(ActionId::ReportGuideStep, &ZGuideReward::takeReply);
}

void ZGuideReward::startWithTarget(Node* target) {
    ZNewbieAction::startWithTarget(target);
    m_guide = target->getTag();
    if (isNone(ZNewbie::newbies[m_guide][m_step - 1].reward)) {
        return finish();
    }
    getOverlay()->clear();
    getOverlay()->showChatDlg(false);
    // Other steps are reported now. For step 1 an early reply pays out at once; otherwise it is
    // logged unless already passed, and the action waits for its reply.
    if (m_step != 1) {
        ZNewbieGuide::logToSvr(m_guide, m_step);
    } else if (m_answeredGuide == m_guide) {
        showReward();
        return finish();
    } else if (!ZNewbieGuide::isPass(m_guide, 1)) {
        ZNewbieGuide::log(m_guide, 1);
    }
    ZWindow::startAIV();
}

void ZGuideReward::takeReply(ZDataRequest& request) {
    const bool isRefused = request.isNotifyError();
    // A refused request has no result to read the ids from, so they come from its parameters.
    const DataView subject = isRefused ? request.getParam() : request.getResult();
    const int guide = subject["StepID"].asInt();
    if (guide <= 0 || subject["ItemID"].asInt() != m_step) {
        return;
    }
    // `m_guide` stays 0 until the action starts, which marks a reply as early. An early refusal
    // matches neither branch and is ignored; a later one ends the step without showing a reward,
    // so the guide doesn't hang.
    if (m_guide == 0 && !isRefused) {
        m_answeredGuide = guide;
    } else if (guide == m_guide) {
        if (!isRefused) {
            showReward();
        }
        finish();
    }
}

void ZGuideReward::showReward() const {
    const Point centre = getTarget()->getContentSize().center();
    float index = 0;
    // Reads the row through `m_step`, which `finish` clears, so the reward has to be shown first.
    for (const std::string_view entry : splitPieces(ZNewbie::newbies[m_guide][m_step - 1].reward, ',')) {
        const ItemCount item = parseItemCount(entry);
        floatRewardLine(text("ZNEWB_GOT", ZGameConfig::getItemName(item.id), item.count), centre, index++);
    }
}

void ZGuideReward::finish() {
    stopObserving(ActionId::ReportGuideStep);
    m_step = 0;
    m_done = true;
}

} // namespace game
