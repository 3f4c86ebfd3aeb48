/*
 * Runs the activities window: once presented it asks for the event list, stores the reply in the
 * shared ZActiveData, and draws a bar of cells and the panel of the chosen event. A tap on a cell
 * comes back through onCellClick() to changeIndex(), which builds a panel when its event is first
 * chosen and keeps it in the slot at the event's place in the list. The peach and tree panels send
 * their actions through the window, and the JoinEvent reply updates the shared data before the
 * built panels are refreshed.
 */
#include "game/shop/events/ZActiveMain.h"

#include "game/foundation/Openers.h"
#include "game/foundation/model/UserInfoReader.h"
#include "game/foundation/model/ZUserBag.h"
#include "game/foundation/ui/Funds.h"
#include "game/shop/ShopScreens.h"
#include "game/shop/events/EventActions.h"
#include "game/shop/events/ZActiveBox.h"
#include "game/shop/events/ZActiveCharge.h"
#include "game/shop/events/ZActiveExchange.h"
#include "game/shop/events/ZActiveLogin.h"
#include "game/shop/events/ZActiveMainCell.h"
#include "game/shop/events/ZActivePeach.h"
#include "game/shop/events/ZActiveTree.h"
#include "game/shop/events/ZActiveTurn.h"
#include "platform/controls/ScrollView.h"
#include "platform/text/Label.h"

namespace game {
namespace {

const Registered<ZActiveMain> kRegistered;
const screens::Opens<ZActiveMain> kOpens(screens::Activities);

constexpr int kSelectSound = 2;

} // namespace

ZActiveMain* ZActiveMain::create() {
    return autorelease(build<ZActiveMain>());
}

ZActiveMain::ZActiveMain() {
    bind("m_pScrollview", m_pScrollview);
    bind("m_pContainer", m_pContainer);
    bind("m_pContent", m_pContent);
    m_funds.bind(*this, Presence::Required);
    load("ActiveMain.ccbi", {kSheet});
    onSuccess(EventAction::ListEvents, &ZActiveMain::showEvents);
    onSuccess(EventAction::JoinEvent, &ZActiveMain::showInfo);
    observe(kUserInfoChanged, &ZActiveMain::showFunds);
}

ZActiveMain::~ZActiveMain() {
    // Panels are reference counted, so one held elsewhere could outlive the window; it then finds
    // no window to call.
    for (Slot& slot : m_panels) {
        if (slot.panel) {
            slot.panel->setActiveMainWindow(nullptr);
        }
    }
    ZUserBag::removeAllTexture();
}

void ZActiveMain::init() {
    ZWindow::init();
    // This reference keeps the container alive between leaving its old parent and joining the
    // scroll view, as removal could drop the last one.
    const Ref<Node> container = m_pContainer;
    container->removeFromParent(false);
    m_pScrollview->setContainer(container);
    // Has to be read before rebuildBar() narrows the view to fit a short bar, since that method
    // measures against this full size.
    m_viewSize = m_pScrollview->getViewSize();
    m_pScrollview->setContainerSize({});
    m_pScrollview->setContentOffset({0, 0});
    showFunds();
}

void ZActiveMain::onPresented() {
    post(EventAction::ListEvents);
}

void ZActiveMain::showFunds() {
    m_funds.show();
}

void ZActiveMain::showEvents(DataView reply) {
    ZActiveData* data = ZActiveData::getInstance();
    data->ParseList(reply["ActiveList"]);
    data->ParseInfo(reply["ActiveInfo"]);
    // A new list opens on its first event. If it is empty, index 0 fails the range test in
    // changeIndex() and the content is just cleared.
    changeIndex(0);
}

void ZActiveMain::showInfo(DataView reply) {
    ZActiveData::getInstance()->ParseInfo(reply["ActiveInfo"]);
    // The panels built so far are all refreshed, not just the one on show, because they read the
    // same data parsed above.
    for (const Slot& slot : m_panels) {
        if (slot.panel) {
            slot.panel->refresh();
        }
    }
}

Ref<ZActiveRootLayer> ZActiveMain::createActiveByType(int type) {
    switch (type) {
    case static_cast<int>(EventKind::Peach):
        return build<ZActivePeach>();
    case static_cast<int>(EventKind::Login):
        return build<ZActiveLogin>();
    case static_cast<int>(EventKind::Tree):
        return build<ZActiveTree>();
    case static_cast<int>(EventKind::Exchange):
        return build<ZActiveExchange>();
    case static_cast<int>(EventKind::BaGua):
        return build<ZActiveBaGua>();
    case static_cast<int>(EventKind::Box):
        return build<ZActiveBox>();
    case static_cast<int>(EventKind::Turn):
        return build<ZActiveTurn>();
    default:
        // The charge kinds form a range that shares one panel class, so they are tested here
        // instead of by a case each, and initWithType() tells the panel which it is.
        if (type >= static_cast<int>(EventKind::FirstCharge) && type <= static_cast<int>(EventKind::LastCharge)) {
            auto panel = build<ZActiveCharge>();
            panel->initWithType(type);
            return panel;
        }
        return nullptr;
    }
}

void ZActiveMain::changeIndex(int index) {
    const std::vector<ZActiveData::ZActiveItem>& events = ZActiveData::getInstance()->getList();
    m_current = index;
    // This only takes the old panel off the screen; its slot still holds a reference, so its state
    // is there when it is chosen again.
    m_pContent->removeAllChildren();
    // The slots follow the list; a place whose event has changed gets a new panel.
    m_panels.resize(events.size());
    if (index >= 0 && std::cmp_less(index, events.size())) {
        const int type = static_cast<int>(events[static_cast<std::size_t>(index)].aid);
        Slot& slot = m_panels[static_cast<std::size_t>(index)];
        // If place 2 held the tree and a new list puts the box there, the types differ, so the
        // slot lets go of the tree's panel and takes a new box panel. Other places are checked
        // only when they are chosen. A kind without a panel still records its type, and the
        // content stays empty.
        if (slot.type != type) {
            slot = {type, createActiveByType(type)};
            if (slot.panel) {
                // This first resetUI() comes before the window is set, so a panel's override can't
                // count on getActiveMainWindow() here.
                slot.panel->resetUI(false);
                slot.panel->setActiveMainWindow(this);
            }
        }
        if (slot.panel) {
            m_pContent->addChild(slot.panel);
            slot.panel->schedulerActiveTimer();
        }
    }
    resetUI(false);
}

void ZActiveMain::rebuildBar() {
    const std::vector<ZActiveData::ZActiveItem>& events = ZActiveData::getInstance()->getList();
    m_pContainer->removeAllChildren();
    m_cells.clear();
    float width = 0;
    for (std::size_t i = 0; i < events.size(); ++i) {
        auto cell = build<ZActiveMainCell>();
        width = cell->CellSize().width;
        cell->setAnchor({0, 0.5F});
        cell->setPosition({static_cast<float>(i) * width, m_viewSize.height / 2});
        cell->setCellIndex(static_cast<int>(i));
        cell->setCellDelegate(this);
        m_pContainer->addChild(cell);
        m_cells.push_back(cell);
    }
    const Size content{width * static_cast<float>(events.size()), m_viewSize.height};
    m_pScrollview->setContainerSize(content);
    // In a view 600 wide with cells 100 wide, four events give 400, so the view shrinks to 400 and
    // doesn't bounce; eight give 800, so the view stays at 600 and the bar scrolls.
    const bool isWide = content.width > m_viewSize.width;
    m_pScrollview->setViewSize(isWide ? m_viewSize : content);
    m_pScrollview->setBounceable(isWide);
    m_pScrollview->setContentOffset({0, 0});
}

void ZActiveMain::resetUI(bool) {
    const std::vector<ZActiveData::ZActiveItem>& events = ZActiveData::getInstance()->getList();
    // The count alone decides on a rebuild. When it is unchanged, the old cells stay and take
    // their new kinds in the loop, which also keeps the bar's scroll position.
    if (std::cmp_not_equal(m_pContainer->getChildCount(), events.size())) {
        rebuildBar();
    }
    for (std::size_t i = 0; i < m_cells.size() && i < events.size(); ++i) {
        m_cells[i]->setIsSelected(std::cmp_equal(i, m_current));
        m_cells[i]->setCellType(static_cast<int>(events[i].aid));
        m_cells[i]->resetUI();
    }
}

void ZActiveMain::onCellClick(ZTableViewCell* node) {
    auto* cell = dynamic_cast<ZActiveMainCell*>(node);
    // A tap on the cell already chosen is ignored, so its panel isn't put on show again.
    if (cell && cell->isVisible() && cell->getCellIndex() != m_current) {
        playSoundById(kSelectSound);
        changeIndex(cell->getCellIndex());
    }
}

void ZActiveMain::onEatPeach() {
    // The reply goes to showInfo() and to the panels' own JoinEvent handlers, which tell by the
    // AID whether it is theirs.
    post(EventAction::JoinEvent, {{"AID", static_cast<int>(EventKind::Peach)}});
}

void ZActiveMain::onBtnTree() {
    post(EventAction::JoinEvent, {{"AID", static_cast<int>(EventKind::Tree)}});
}

} // namespace game
