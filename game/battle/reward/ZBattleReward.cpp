/*
 * Runs the dialog as a chain of animations and taps. init shrinks the title, then slides the two
 * rows in, and the last animation sets m_waitsForTap. An accepted tap clears that flag, sends the
 * shown panel up and slides in the next item, whose animation sets it again; with no item left,
 * the tap dismisses the dialog and tells the delegate. Message boxes are held back from init until
 * onExit.
 */
#include "game/battle/reward/ZBattleReward.h"

#include "Classes/widgets/ZRichLabelTTF.h"
#include "game/battle/reward/RewardItemPanel.h"
#include "game/foundation/dialogs/ZMessageBox.h"
#include "game/foundation/manager/CrossDelegate.h"
#include "game/foundation/manager/ZGameManager.h"
#include "game/foundation/text/ZLocalString.h"
#include "game/foundation/ui/ZUIHelper.h"
#include "platform/actions/Actions.h"
#include "platform/scene/Director.h"

namespace game {
namespace {

const Registered<ZBattleReward> kRegistered{DataView(), true};

constexpr int kMeritItem = 4;
constexpr float kSlideSeconds = 0.3F;
constexpr float kRowStartX = 500;
constexpr float kAwakeSeconds = 5;
constexpr Color kLossShadow{59, 70, 77};
constexpr Color kReachedColor{223, 254, 0};

} // namespace

ZBattleReward::ZBattleReward(DataView rewards, bool win, std::string_view passText) : m_items(itemsOf(rewards)) {
    bind("m_pMain->node", m_pMain);
    bind("m_pMain->title", m_pTitle);
    bindByTag("m_pMain->reward", m_pRows);
    bind("m_pMain->coin", m_pCoin);
    bind("m_pMain->exp", m_pExp);
    bind("m_pMain->passNode", m_pPassNode);
    bind("m_pMain->passInfo", m_pPassInfo);
    bind("m_pMain->pass", m_pPass);
    // Both layouts must hold the same nodes, since the bindings do not depend on win.
    load(win ? "BattleRewardWin.ccbi" : "BattleRewardLose.ccbi", {"ui/ingame960.plist"});

    m_pTitle->setShadow(win ? RewardItemPanel::kTitleShadow : kLossShadow, {0, -2}, 255);
    for (ZRichLabelTTF* label : {m_pTitle, m_pCoin, m_pExp}) {
        label->setStroke(colors::kBlack, 1, 255);
    }
    m_pPassNode->setVisible(!passText.empty());
    m_pPassInfo->setString(passText);
    showRewards(rewards);
}

ZBattleReward::~ZBattleReward() = default;

void ZBattleReward::init() {
    ZDialog::init();
    // The first tap can then send the outcome away like any item panel.
    m_shownPanel = m_pMain;
    for (Node* row : m_pRows) {
        row->setVisible(false);
    }
    m_pTitle->setScale(5);
    // Taps count after 0.1 + 0.2 seconds for the title and 0.3 for each row, 0.9 in all.
    m_pTitle->runAction(act::sequence(act::delay(0.1F), act::scaleTo(0.2F, 1), act::call([this] { slideRowsIn(); })));
    ZMessageBox::setFree(false);
    runAction(act::after(kAwakeSeconds, [] { CrossDelegate::disableIdelTimer(false); }));
}

// Prop [7, 9, 7] with Stone 3 and CPoint 0 gives two of 7, one of 9 and 3 stones. Stones and merit
// are appended without a search for the same id.
std::vector<ItemCount> ZBattleReward::itemsOf(DataView rewards) {
    std::vector<ItemCount> items;
    for (const int id : rewards["Prop"].asInts()) {
        if (const auto known = std::ranges::find(items, id, &ItemCount::id); known != items.end()) {
            ++known->count;
        } else {
            items.push_back({id, 1});
        }
    }
    for (const ItemCount amount :
         {ItemCount{items::kStone, rewards["Stone"].asInt()}, ItemCount{kMeritItem, rewards["CPoint"].asInt()}}) {
        if (amount.count > 0) {
            items.push_back(amount);
        }
    }
    return items;
}

void ZBattleReward::setHeadline(std::string_view text) {
    m_pTitle->setString(text);
}

void ZBattleReward::showRewards(DataView rewards) {
    // Only text is shown as it is; anything else becomes x0.
    const auto times = [](DataView amount) { return "x" + (amount.isText() ? amount.asString() : "0"); };
    m_pCoin->setString(times(rewards["Coin"]));
    m_pExp->setString(times(rewards["EXP"]));
    // Without rewards the label keeps the layout's text.
    if (rewards) {
        const bool reached = rewards["WinMeet"].asInt() != 0;
        m_pPass->setString(text(reached ? "ZBR_REACH" : "ZBR_NREACH"));
        m_pPass->setColor(reached ? kReachedColor : ZUIHelper::kShortColor);
    }
}

void ZBattleReward::slideRowsIn() {
    const auto slideIn = [](Node* row, float period) {
        // Read before the row is moved to x 500, or the slide would have no place to return to.
        const Point home = row->getPosition();
        row->setVisible(true);
        row->setPositionX(kRowStartX);
        return act::elasticOut(act::moveTo(kSlideSeconds, home), period);
    };
    m_pRows[0]->runAction(slideIn(m_pRows[0], 1));
    // slideIn runs at once, so the second row is already visible at x 500 while its action waits
    // for the first.
    m_pRows[1]->runAction(act::sequence(act::delay(kSlideSeconds), slideIn(m_pRows[1], 1.5F),
                                        act::call([this] { m_waitsForTap = true; })));
}

void ZBattleReward::touchEnded(const Touch&) {
    // Taps during a slide are dropped. The flag stays false after the closing tap, so the dialog
    // ends just once.
    if (!std::exchange(m_waitsForTap, false)) {
        return;
    }
    if (m_nextItem < m_items.size()) {
        const Point above{m_shownPanel->getPosition().x, director().getWindowSize().height};
        m_shownPanel->runAction(act::sequence(act::moveTo(kSlideSeconds, above), act::hide()));
        showItem(m_items[m_nextItem++]);
        return;
    }
    // The delayed call goes with the dialog, and a quick player gets here before it.
    CrossDelegate::disableIdelTimer(false);
    dismissRootLayer(Fade::Yes);
    if (m_delegate) {
        m_delegate->onBattleRewardEnd(this);
    }
}

void ZBattleReward::showItem(ItemCount item) {
    // m_nextItem is already past this item: the first item takes panel 1, the second panel 0, the
    // third panel 1. The panel sliding out is therefore never the one filled here.
    Ref<RewardItemPanel>& panel = m_itemPanels[m_nextItem % m_itemPanels.size()];
    if (!panel) {
        panel = build<RewardItemPanel>();
        addChild(panel);
    }
    const Point start = ZGameManager::getRootStartPos();
    panel->show(item);
    panel->setVisible(true);
    // With start (20, 30) and a height of 400, the slide begins at y -430 and ends at 30.
    panel->setPosition({start.x, -start.y - panel->getContentSize().height});
    panel->runAction(act::sequence(act::moveTo(kSlideSeconds, start), act::call([this] { m_waitsForTap = true; })));
    m_shownPanel = panel;
}

void ZBattleReward::onExit() {
    ZDialog::onExit();
    if (!ZMessageBox::isFree()) {
        ZMessageBox::setFree(true);
    }
}

} // namespace game
