/*
 * Runs the money tree panel: a shake bought through the window, its animation, and a ticker of
 * recent winners. The ticker is fed by a repeated request whose replies are merged into a short
 * list, while a separate timer copies that list to the labels. A shake's reply stores the gold won
 * and swaps the idle animation for the shaking one; only when that ends does the idle return and
 * the gold get announced.
 */
#include "game/shop/events/ZActiveTree.h"

#include "Classes/Zolta-Animation/ZtCharaInst.h"
#include "Classes/data/Json.h"
#include "game/common/ZActiveData.h"
#include "game/foundation/dialogs/ZMessageBox.h"
#include "game/foundation/manager/CrossDelegate.h"
#include "game/foundation/model/UserInfoReader.h"
#include "game/foundation/text/Numerals.h"
#include "game/foundation/text/ZLocalString.h"
#include "game/foundation/ui/Funds.h"
#include "game/foundation/ui/ZEffectHelper.h"
#include "game/foundation/ui/ZUIHelper.h"
#include "game/shop/events/EventActions.h"
#include "game/shop/events/ZActiveMain.h"
#include "platform/controls/Button.h"
#include "platform/text/Label.h"

#include <algorithm>

namespace game {
namespace {

const Registered<ZActiveTree> kRegistered;

constexpr std::string_view kTreeFile = "game/effect_ui_tree.chr";
constexpr std::string_view kIdle = "ui_tree_stop";
constexpr std::string_view kShake = "ui_tree";
constexpr Point kTreeShift{-1.4F, -9.8F};
constexpr float kTickerInterval = 2.0F;
constexpr float kTick = 1.0F;

} // namespace

// The ticker stays sorted by rising id, whatever the order of the records. With 3, 5, 8, 9 held
// and 7, 9, 10 arriving, 9 is skipped as known, the list becomes 3, 5, 7, 8, 9, 10, and the trim
// leaves 7, 8, 9, 10.
void ZActiveTree::mergeTicker(std::vector<ZTreeUserInfo>& ticker, DataView records) {
    for (const DataView record : records) {
        const int id = record["ID"].asInt();
        const bool isKnown =
            std::any_of(ticker.begin(), ticker.end(), [id](const ZTreeUserInfo& line) { return line.id == id; });
        if (id == 0 || isKnown) {
            continue;
        }
        const auto place =
            std::find_if(ticker.begin(), ticker.end(), [id](const ZTreeUserInfo& line) { return line.id > id; });
        ticker.insert(place, {id, record["Name"].asString(), record["Reward"].asInt(), record["Cost"].asInt()});
    }
    // Trimming waits until the whole batch is in, and cuts from the front, where the oldest ids
    // are.
    if (ticker.size() > kTickerLines) {
        ticker.erase(ticker.begin(), ticker.end() - static_cast<std::ptrdiff_t>(kTickerLines));
    }
}

ZActiveTree::ZActiveTree() {
    bind("m_pCurrent", m_pCurrent);
    bind("m_pNeed", m_pNeed);
    bind("m_pTreeDesc", m_pTreeDesc);
    bindByTag("m_pInfo", m_pInfo);
    bind("m_pBtnTree", m_pBtnTree);
    on("onBtnTree", &ZActiveTree::onBtnTree);
    on("onAddMoney", &ZActiveTree::onAddMoney);
    loadPanel("ActiveTree.ccbi");
    onSuccess(EventAction::MoneyTreeFeed, &ZActiveTree::readTicker);
    onSuccess(EventAction::JoinEvent, &ZActiveTree::readShake);
    // The panel is kept while the purse changes elsewhere (a purchase, another event's deal): its gold follows.
    observe(kUserInfoChanged, [this] { showPurse(nullptr, m_pCurrent, nullptr); });
}

void ZActiveTree::init() {
    for (Label* line : m_pInfo) {
        line->setVisible(false);
    }
    getUserGetList(m_version);
    playIdle();
}

Point ZActiveTree::treePoint() const {
    const Point centre = CellSize().center();
    // A cell centred on (100, 80) puts the tree at (98.6, 70.2).
    return {centre.x + kTreeShift.x, centre.y + kTreeShift.y};
}

void ZActiveTree::playIdle() {
    m_idle = ZEffectHelper(kTreeFile).playAnima(kIdle, this, treePoint());
}

void ZActiveTree::schedulerActiveTimer() {
    getUserGetList(m_version);
    // Requests and drawing run on separate timers: this one only fetches, and updateInfo() picks
    // up whatever has arrived by its next tick.
    schedule("ticker", kTickerInterval, [this] { getUserGetList(m_version); });
    schedule("updateInfo", kTick, [this] { updateInfo(); });
}

void ZActiveTree::getUserGetList(int version) {
    // The version sent is the one from the last reply, or 0 before the first.
    ZActiveMain::post(make<ZDataRequest>(EventAction::MoneyTreeFeed, Params{{"Ver", version}}, false, true));
}

void ZActiveTree::readTicker(DataView reply) {
    // The version is taken even when no records come with it, so the next request starts from
    // there.
    m_version = reply["Ver"].asInt();
    // The records arrive as JSON text inside a string field, so they need a parse of their own.
    const std::string records = reply["CashTree"].asString();
    if (records.empty()) {
        return;
    }
    mergeTicker(m_ticker, zolta::arrayFromJSON(records));
}

void ZActiveTree::readShake(const Reply& reply) {
    if (reply.getResult()["AID"].asInt() != static_cast<int>(EventKind::Tree)) {
        return;
    }
    // Kept in a member because the amount is shown only after the animation has ended.
    m_goldWon = reply.getResult()["RGold"].asInt();
    // The idle animation is held weakly, so it may already be gone.
    if (Node* idle = m_idle) {
        idle->removeFromParent();
    }
    if (ZtCharaInst* shake = ZEffectHelper(kTreeFile).playEffect(kShake, this, treePoint())) {
        shake->setDelegate(this);
    } else {
        // Without the animation the gold is told at once.
        actionOnAnimationEnd(nullptr, nullptr);
    }
}

void ZActiveTree::actionOnAnimationEnd(zolta_animation::ZtAnimation*, zolta_animation::ZtCharaInst* instance) {
    // The end of another animation is ignored. A null instance passes, which is how readShake()
    // reports that there was no animation to wait for.
    if (instance && instance->getCurrentAnimationName() != kShake) {
        return;
    }
    playIdle();
    // The zero delay moves the message out of the animation's callback and into the scheduler.
    scheduleOnce("gold", 0, [this] {
        ZMessageBox::show(text("ZTREE_GET_GOLD_SELF", m_goldWon));
        resetUI(false);
    });
}

void ZActiveTree::actionOnCustomEvent(std::string_view event, zolta_animation::ZtCharaInst*) {
    ZUIHelper::actionOnCustomEvent(event);
}

void ZActiveTree::resetUI(bool) {
    const ZActiveData* data = ZActiveData::getInstance();
    showPurse(nullptr, m_pCurrent, nullptr);
    showNumber(*m_pNeed, data->getInfo().treeGold);
    m_pTreeDesc->setString(text("ZTREE_DIE_REMAIN", data->getTreeRemainDay()));
    // A price of 0 hides the button, and onBtnTree() relies on that visibility to turn taps down.
    m_pBtnTree->setVisible(data->getInfo().treeGold > 0);
}

void ZActiveTree::updateInfo() {
    // Ids and versions are compared on one scale. With version 12 and 9 shown, the lines are
    // redrawn; once the newest line has id 12, ticks do nothing until a higher version comes.
    // Before the first reply both are 0, so nothing is drawn.
    if (m_shownId >= m_version) {
        return;
    }
    for (std::size_t i = 0; i < kTickerLines; ++i) {
        m_pInfo[i]->setVisible(i < m_ticker.size());
        if (i < m_ticker.size()) {
            const ZTreeUserInfo& line = m_ticker[i];
            m_pInfo[i]->setString(text("ZTREE_GET_GOLD_INFO", line.userName, line.goldCount));
        }
    }
    // An empty ticker has no last id, so the version itself is marked as shown.
    m_shownId = m_ticker.empty() ? m_version : m_ticker.back().id;
}

void ZActiveTree::onBtnTree() {
    if (m_pBtnTree->isVisible()) {
        if (ZActiveMain* window = getActiveMainWindow()) {
            window->onBtnTree();
        }
    }
}

void ZActiveTree::onAddMoney() {
    CrossDelegate::ShowIAP();
}

} // namespace game
