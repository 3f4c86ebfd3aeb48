/*
 * Builds reward boxes on top of the message box and its queue. Each static method makes a box,
 * puts item cells or a picture into the reward node, composes the text and ends in `enqueue`,
 * which fits the frame and joins the queue. The reward node must be filled before that, because
 * the frame is chosen by whether it has children. Once the box's turn comes, `showAction` drops
 * the reward in, and a tap after the drop closes the box.
 */
#include "game/foundation/dialogs/ZHeavenBox.h"

#include "Classes/widgets/ZRichLabelTTF.h"
#include "game/foundation/config/ZGameConfig.h"
#include "game/foundation/list/ZHandBookCell.h"
#include "game/foundation/text/Numerals.h"
#include "game/foundation/text/ZLocalString.h"
#include "game/foundation/ui/ZUIHelper.h"
#include "game/foundation/window/TouchPriority.h"
#include "platform/actions/Actions.h"
#include "platform/text/Label.h"

namespace game {
namespace {

const Registered<ZHeavenBox> kRegistered;

// Marks the drop-in action, so that `touchBegan` can tell whether it still runs.
constexpr int kDropTag = 101;
constexpr std::size_t kMostGiftItems = 2;
/// The cards of the keepers count down from this one.
constexpr int kCoinKeeper = 3045;
/// The middle of the short frame's paper, and the tap note's place just below that frame.
constexpr float kShortMessageY = 155;
constexpr float kShortTapNoteY = 87;
/// How far the message rises above a reward below it.
constexpr float kMessageRise = 20;
/// How far a reward with no message above it rises, to stand in the middle of the paper.
constexpr float kLoneRewardRise = 24;

/// The row is centred where a single cell stands, whatever the number of cells.
Point placeInRow(std::size_t index, std::size_t count) {
    constexpr float kSpacing = 80;
    // Offsets are counted from the middle of the row: two cells get -0.5 and 0.5 and stand at x
    // -75 and 5, three stand at -115, -35 and 45.
    const float offset = static_cast<float>(index) - static_cast<float>(count - 1) / 2;
    return {ZHeavenBox::kSingleCellPosition.x + kSpacing * offset, ZHeavenBox::kSingleCellPosition.y};
}

std::string titleOr(std::string_view title, std::string_view defaultKey) {
    return title.empty() ? text(defaultKey) : std::string(title);
}

} // namespace

// The empty layout name makes the base class treat its own buttons and nodes as optional; this
// class then loads its own layout after binding what it needs.
ZHeavenBox::ZHeavenBox() : ZMessageBox("") {
    bind("m_pLabelMessage", m_pLabelMessage);
    bind("m_pBgAnima", m_pBgAnima);
    bind("m_pRewardNode", m_pRewardNode);
    bind("m_pTallFrame", m_pTallFrame);
    bind("m_pShortFrame", m_pShortFrame);
    bind("m_pShortTitle", m_pShortTitle);
    bind("m_pTapNote", m_pTapNote);
    load("HeavenBox.ccbi");
    for (Label* label : {getTitleLabel(), m_pShortTitle}) {
        // Only rich labels have a stroke to set; a title of another kind keeps the look of the
        // layout.
        if (auto* title = dynamic_cast<ZRichLabelTTF*>(label)) {
            title->setStroke({55, 41, 33}, 1, 255);
        }
    }
    // Hidden until the drop begins, or the reward would be seen at rest before it falls.
    m_pRewardNode->setVisible(false);
    setTouchPriority(priority::kBox);
}

ZHeavenBox* ZHeavenBox::show(DataView reward, Gift gift) {
    const auto box = build<ZHeavenBox>();
    std::string message;
    if (gift == Gift::Coin) {
        message = text("ZHVN_GOT_COIN", reward["Coin"].asString());
    } else if (gift == Gift::Exp) {
        message = text("ZHVN_GOT_EXP", reward["EXP"].asString());
    } else {
        message = text("ZHVN_GOT_CARD_OR_FRAG");
        std::vector<int> itemIds = reward["Prop"].asInts();
        // The row shows two items at most, but `parseRewardInfo` below still gets the whole
        // reward.
        itemIds.resize(std::min(itemIds.size(), kMostGiftItems));
        box->addItemCells(itemIds);
    }
    ZUIHelper::parseRewardInfo(reward);
    // The value of the gift picks the card: coins give 3045, experience 3044 and items 3043.
    const std::string keeper = ZGameConfig::getItemName(kCoinKeeper - static_cast<int>(gift));
    return box->enqueue(text("ZHVN_NPC_TITLE", keeper), message, false);
}

ZHeavenBox* ZHeavenBox::showHeavenPass(DataView reward, int layer) {
    const auto box = build<ZHeavenBox>();
    ZUIHelper::parseRewardInfo(reward);
    box->addItemCells(reward["Prop"].asInts());
    const DataView stones = reward["Stone"];
    // Without stones the message is empty, and `fitFrame` then moves the cells to the middle of
    // the paper.
    return box->enqueue(text("ZHVN_HVN_PASS_TITLE", num2cn(layer)),
                        ZUIHelper::isGained(stones) ? text("ZHVN_GOT_STONE", stones.asString()) : "", true);
}

ZHeavenBox* ZHeavenBox::showDungeonPass(Dictionary* reward, std::string_view title) {
    const auto box = build<ZHeavenBox>();
    // The cells are made before "Prop" is removed. `parseRewardInfo` then sees the reward without
    // it, so its text covers only what the cells do not show.
    box->addItemCells(DataView(reward)["Prop"].asInts());
    if (reward) {
        reward->remove("Prop");
    }
    return box->enqueue(titleOr(title, "ZHVN_DUN_PASS_TITLE"), ZUIHelper::parseRewardInfo(reward), true);
}

ZHeavenBox* ZHeavenBox::showTurnResult(std::string_view result, std::string_view title, Ref<Node> picture) {
    const auto box = build<ZHeavenBox>();
    // An item cell's name takes the colour of the message, to match the text above it; any other
    // picture is left as it is.
    if (const auto* cell = dynamic_cast<ZHandBookCell*>(picture.get())) {
        cell->getNameLabel()->setColor(box->m_pLabelMessage->getColor());
    }
    if (picture) {
        box->m_pRewardNode->addChild(std::move(picture));
    }
    return box->enqueue(titleOr(title, "ZCOM_TURN"), result, false);
}

ZHeavenBox* ZHeavenBox::showReardNormal(int itemId, int count, std::string_view title) {
    const auto cell = build<ZHandBookCell>();
    cell->setInfo(itemId, true, true);
    cell->resetUI(false);
    cell->setPosition(kSingleCellPosition);
    const std::string name = ZGameConfig::getItemName(itemId);
    // The default title is filled in here, ahead of the different one that `showTurnResult` would
    // use.
    return showTurnResult(count != 0 ? text("ZBOX_GOT_2", name, count) : text("ZBOX_GOT_1", name),
                          titleOr(title, "ZLV_REWARD"), cell);
}

void ZHeavenBox::addItemCells(std::span<const int> itemIds) {
    for (std::size_t i = 0; i < itemIds.size(); ++i) {
        const auto cell = build<ZHandBookCell>();
        cell->setCellID(itemIds[i]);
        cell->resetUI(true);
        cell->getNameLabel()->setColor({64, 64, 64});
        cell->setPosition(placeInRow(i, itemIds.size()));
        m_pRewardNode->addChild(cell);
    }
}

void ZHeavenBox::fitFrame(std::string_view title, std::string_view message) {
    const bool isShort = m_pRewardNode->getChildren().empty();
    m_pTallFrame->setVisible(!isShort);
    m_pShortFrame->setVisible(isShort);
    m_pShortTitle->setString(title);
    if (isShort) {
        m_pLabelMessage->setPositionY(kShortMessageY);
        m_pTapNote->setPositionY(kShortTapNoteY);
        return;
    }
    // The shift is relative to the place in the layout, so this must run once per box; a second
    // call would raise the message by another 20.
    m_pLabelMessage->setPositionY(m_pLabelMessage->getPosition().y + kMessageRise);
    if (message.empty()) {
        m_pRewardNode->setPositionY(m_pRewardNode->getPosition().y + kLoneRewardRise);
    }
}

ZHeavenBox* ZHeavenBox::enqueue(std::string_view title, std::string_view message, bool waitsForFree) {
    setTitle(title);
    fitFrame(title, message);
    m_pLabelMessage->setString(message);
    // Must be set before `present`, which may show the box at once and reads this flag to decide.
    m_waitsForFree = waitsForFree;
    present();
    return this;
}

void ZHeavenBox::showAction(Node* node) {
    ZMessageBox::showAction(node);
    m_pBgAnima->setScale(1);
    ZUIHelper::playUIEffect("ui_fulushou", m_pBgAnima, false);
    m_pRewardNode->setScale(5);
    // The reward waits 0.4 seconds at five times its size, appears, and shrinks to its place in
    // 0.2. An empty reward node runs the same action, so a box with text alone also ignores taps
    // for those 0.6 seconds.
    m_pRewardNode->runTaggedAction(kDropTag, act::sequence(act::delay(0.4F), act::show(), act::scaleTo(0.2F, 1)));
}

// Returns true even during the drop, so the touch is claimed by the box although it does not close
// it.
bool ZHeavenBox::touchBegan(const Touch&) {
    if (!m_pRewardNode->getActionByTag(kDropTag)) {
        hide();
    }
    return true;
}

} // namespace game
