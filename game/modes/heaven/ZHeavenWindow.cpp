/*
 * Lists the towers in a table that fills from the bottom, between two decorative bars, with clouds
 * drifting across. The constructor posts the list request and fills the table at once from what
 * the user's map already holds; successful replies and changed user data reload it. Rows are built
 * on demand from the tower records, and a row without a record is shown as locked. A touch on a
 * tower is handed to its cell, which decides between climb and reset. Coming into a window also
 * starts a guide that is due.
 */
#include "game/modes/heaven/ZHeavenWindow.h"

#include "game/foundation/Openers.h"
#include "game/foundation/guide/GuideHooks.h"
#include "game/foundation/list/ZCellHelper.h"
#include "game/foundation/loading/LoadingActions.h"
#include "game/foundation/loading/ZLoadingWindow.h"
#include "game/foundation/model/ZUserBag.h"
#include "game/foundation/model/ZUserMap.h"
#include "game/foundation/net/TypedRequests.h"
#include "game/foundation/ui/Funds.h"
#include "game/foundation/ui/Pictures.h"
#include "game/modes/ModeScreens.h"
#include "game/modes/heaven/Heaven.h"
#include "game/modes/heaven/ZHeavenCell.h"
#include "platform/render/Sprite.h"
#include "platform/text/Label.h"

#include <fmt/format.h>

namespace game {
namespace {

const Registered<ZHeavenWindow> kRegistered;
// Replacing the root builds the window directly; any other way of opening goes through the loading
// window, which takes the sheet first.
const screens::Opener kOpener(screens::HeavenTower, [](screens::Opening how) {
    if (how == screens::Opening::Replace) {
        autorelease(build<ZHeavenWindow>())->replaceRootLayer(Fade::Yes);
    } else {
        ZHeavenWindow::startWithLoading();
    }
});

/// The rows are the bottom bar, the towers from the first up, and the top bar.
constexpr int kBottomRow = 0;
// The rows between the bars, 1 to kTowers, bear the tower's own number, so a row index serves as
// the tower number without conversion.
constexpr int kTopRow = ZHeavenWindow::kTowers + 1;
/// The towers overlap their neighbours by this much.
constexpr float kRowOverlap = 23;

constexpr float kCloudRight = 20;
constexpr float kCloudLeft = 15;
// The clouds' track is 480 + 256 = 736 points long: about 37 seconds at 20 points a second, about
// 49 at 15.
constexpr float kCloudsFrom = -256;
constexpr float kCloudsTo = 480;

constexpr int kFreeResetGuide = 210;
constexpr int kTowerGuide = 209;

// The picture sits inside a plain node, because the table places the row's node itself; the offset
// within it is kept.
Ref<Node> barWith(std::string_view frame, int z, Point position) {
    Ref<Node> bar = make<Node>();
    Ref<Sprite> sprite = make<Sprite>();
    showFrame(*sprite, frame);
    sprite->setPosition(position);
    sprite->setAnchor({0, 0});
    bar->addChild(sprite);
    bar->setZOrder(z);
    return bar;
}

} // namespace

ZHeavenWindow::ZHeavenWindow() {
    bind("m_pHeavenTable", m_pHeavenTable);
    bind("m_pCloudNode", m_pCloudNode);
    bind("m_pCoin", m_pCoin);
    bind("m_pGold", m_pGold);
    bind("m_pActive", m_pActive);
    load("Heaven.ccbi", {heaven::kSheet});

    // Each of these replies can change what the rows show, so they share one refresh.
    for (const std::string_view reply : {ZHeavenRequest::kListed, ZHeavenRequest::kReset, ZHeavenRequest::kTried}) {
        onSuccess(reply, [this] { m_pHeavenTable->reloadData(false); });
    }
    startAIV();
    resetUI();
    post(ZHeavenRequest::create(ZHeavenType::List));
    m_pHeavenTable->setFillOrder(FillOrder::BottomUp);
    // The towers' z-orders run from 1 to kTowers, so -1 puts the top bar behind them, while 100 is
    // meant to keep the bottom bar in front.
    m_bottomBar = barWith("tg_bar2.png", 100, {7.5F, 30});
    m_topBar = barWith("tg_topbar.png", -1, {67, 12});
    m_pHeavenTable->setZDataSource(this);
    m_pHeavenTable->setZDelegate(this);
    scheduleUpdate();
    m_pHeavenTable->reloadData(true);
    m_pHeavenTable->setContentOffset({0, 0});
    if (m_pBtnCardGroup && m_pBtnCardGroup->getParent()) {
        setTouchPriorityEx(m_pBtnCardGroup->getParent()->getParent());
    }
}

ZHeavenWindow::~ZHeavenWindow() {
    ZCellHelper::recycle(this);
}

void ZHeavenWindow::startWithLoading() {
    const auto loading = build<ZLoadingWindow>();
    loading->pushAction(make<PlistLoadingAction>(heaven::kSheet));
    loading->pushAction(make<WindowLoadingAction<ZHeavenWindow>>(loading));
    loading->start();
}

void ZHeavenWindow::resetUI() {
    showPurse(m_pCoin, m_pGold, m_pActive);
}

void ZHeavenWindow::notifyUserInfo(DataView userInfo) {
    ZLayerWithConfigButton::notifyUserInfo(userInfo);
    resetUI();
    m_pHeavenTable->reloadData(false);
}

void ZHeavenWindow::update(float dt) {
    const auto& clouds = m_pCloudNode->getChildren();
    // Child 0 drifts right and child 1 left, so their order in the layout matters. With fewer than
    // two there is no movement.
    if (clouds.size() < 2) {
        return;
    }
    Node* right = clouds[0].get();
    right->setPositionX(right->getPosition().x + kCloudRight * dt);
    if (right->getPosition().x > kCloudsTo) {
        right->setPositionX(kCloudsFrom);
    }
    Node* left = clouds[1].get();
    left->setPositionX(left->getPosition().x - kCloudLeft * dt);
    if (left->getPosition().x < kCloudsFrom) {
        left->setPositionX(kCloudsTo);
    }
}

Size ZHeavenWindow::cellSizeForTable(ZTableView* table) {
    // Measured once from a real cell and then kept, for towers and bars alike. A cell 200 high
    // gives a row of 177, so that each tower reaches 23 points into its neighbour.
    if (!m_rowSize) {
        const Ref<ZHeavenCell> cell = ZCellHelper::popCell<ZHeavenCell>();
        m_rowSize = Size{table->getViewSize().width, cell->getContentSize().height - kRowOverlap};
    }
    return *m_rowSize;
}

float ZHeavenWindow::cellHeightForTable(ZTableView* table) {
    return cellSizeForTable(table).height;
}

Ref<Node> ZHeavenWindow::tableCellAtIndex(ZTableView* table, int index) {
    if (index == kBottomRow || index == kTopRow) {
        // A bar fills its row, so that its picture stands where it was placed.
        Ref<Node> bar = index == kBottomRow ? m_bottomBar : m_topBar;
        bar->setContentSize(cellSizeForTable(table));
        return bar;
    }
    const Ref<ZHeavenCell> cell = ZCellHelper::popCell<ZHeavenCell>();
    const ZUserMap::ZTower* tower = ZUserMap::getInstance()->getTowerByLayer(index);
    // The number and both flags go in before resetUI, which reads them all.
    cell->setTowerNumber(index);
    cell->setLocked(!tower);
    cell->setNeedsReset(tower && tower->challenge > 0);
    cell->resetUI();
    // Lower towers are drawn over higher ones: tower 1 gets kTowers, the highest tower gets 1.
    cell->setZOrder(kTopRow - index);
    return cell;
}

void ZHeavenWindow::tableCellTouched(ZTableView*, Node* node) {
    // The bars are plain nodes, so the cast fails for them and a touch there does nothing.
    if (auto* cell = dynamic_cast<ZHeavenCell*>(node)) {
        cell->onResetClick();
    }
}

void ZHeavenWindow::didMoveToWindow(Node* window) {
    // The window is null when this one is being taken away, and no guide may start then.
    if (window) {
        startDueGuide();
    }
}

void ZHeavenWindow::startDueGuide() {
    bool hasFreeReset = false;
    for (const ZUserMap::ZTower& tower : ZUserMap::getInstance()->getHeavenList()) {
        // Free means a tower that waits for its reset and costs no gold; the first one found is
        // enough.
        if (tower.challenge > 0 && tower.resetGold == 0) {
            hasFreeReset = true;
            break;
        }
    }
    startFirstGuide(this, {
                              {kTowerGuide, 4, isGuidePassed(kTowerGuide, 3), [](GuideScript& s) { s.chat(4, 6); }},
                              {kFreeResetGuide, 1, hasFreeReset, [](GuideScript& s) { s.chat(1, 3); }},
                          });
}

} // namespace game
