/*
 * Lists the rewards that points earn at thresholds and tells how many points the next one still
 * needs. Presenting the window posts the request, and the reply reaches `notifyMonsterMsg`, which
 * updates the shared record, builds the items and redraws. `setItems` keeps the list sorted by
 * `SortReward`, and `resetUI` depends on that order, as it takes the front item for the next
 * reward.
 */
#include "game/common/boss/ZMonsterRewardWnd.h"

#include "game/common/boss/BossActions.h"
#include "game/common/rewards/ZRewardCell.h"
#include "game/foundation/model/ZPlayer.h"
#include "game/foundation/model/ZUserBag.h"
#include "game/foundation/text/Numerals.h"
#include "game/foundation/text/ZLocalString.h"
#include "game/foundation/ui/ZUIHelper.h"
#include "game/foundation/widgets/ZRichSprite.h"
#include "game/foundation/window/DropContent.h"
#include "platform/core/Numbers.h"
#include "platform/text/Label.h"

#include <algorithm>

namespace game {
namespace {

const Registered<ZMonsterRewardWnd> kRegistered("MonsterReward.ccbi");

constexpr std::string_view kSheet = "ui/ladder960.plist";
constexpr float kRowHeight = 75;

} // namespace

// With 100 received and 200 and 300 still open, the order is 200, 300, 100. Two equal items
// compare false both ways, as `std::sort` requires.
bool SortReward(const RewardItem& a, const RewardItem& b) {
    if (a.Got == b.Got) {
        return a.ItemType < b.ItemType;
    }
    return !a.Got;
}

ZMonsterRewardWnd::ZMonsterRewardWnd() {
    bindMembers();
}

ZMonsterRewardWnd::ZMonsterRewardWnd(std::string_view layout) {
    bindMembers();
    if (!layout.empty()) {
        load(layout, {kSheet});
    }
    // Registered even for an empty layout name, so a subclass that uses this constructor hears the
    // reply too.
    onSuccess(BossAction::ListRewards, &ZMonsterRewardWnd::notifyMonsterMsg);
}

ZMonsterRewardWnd::~ZMonsterRewardWnd() {
    // Done in this body because the items and the table overrides of this class still exist here,
    // but no longer once the base destructors run.
    dropContent(*this);
}

void ZMonsterRewardWnd::bindMembers() {
    bind("m_pIcon", m_pIcon);
    bind("m_pName", m_pName);
    bind("m_pContribution", m_pContribution);
    bind("m_pRank", m_pRank);
    bind("m_pNextReward", m_pNextReward);
    bindWith<ZTableView>("m_pRewardTable", [this](ZTableView* table) {
        m_pRewardTable = table;
        table->setZDataSource(this);
        table->setZDelegate(this);
    });
}

void ZMonsterRewardWnd::init() {
    ZWindow::init();
    ZUIHelper::adjustScale(m_pIcon);
    m_pIcon->setTexture(ZUserBag::textureWithName(ZPlayer::currPlayer()->getIcon()));
    m_pName->setString(ZPlayer::currPlayer()->getName());
    // These three are emptied so that no text from the layout shows before there are values.
    m_pRank->setString("");
    m_pContribution->setString("");
    m_pNextReward->setString("");
}

const ZMonsterRewardWnd::_tMyInfo& ZMonsterRewardWnd::myInfo() const {
    // One shared zero record stands in for a missing one, so callers need no null check and see 0
    // points.
    static const _tMyInfo kNone;
    return m_myInfo ? *m_myInfo : kNone;
}

void ZMonsterRewardWnd::showMyInfo() {
    m_pName->setString(ZPlayer::currPlayer()->getName());
    m_pRank->setString(ZUIHelper::rank2str(myInfo().rank, myInfo().maxRank));
    showNumber(*m_pContribution, myInfo().point);
}

void ZMonsterRewardWnd::onPresented() {
    // The reply comes later; until then the window shows the standing that the record already
    // holds.
    post(BossAction::ListRewards);
    showMyInfo();
}

void ZMonsterRewardWnd::notifyMonsterMsg(const Reply& reply) {
    // The record first, so that what counts as received and the points still missing come from the same points.
    if (const DataView info = reply["DemonUserInfo"]; info && m_myInfo) {
        m_myInfo->parse(info);
    }
    std::vector<RewardItem> items;
    for (const DataView entry : reply["PointList"]) {
        const int threshold = entry["Point"].asInt();
        // `ItemType` carries the threshold here, which serves both the sorting and the count of
        // missing points. Reaching a threshold exactly is enough: 200 points receive the reward at
        // 200.
        items.push_back({
            .Reason = text("ZBOSS_REWARD_POINT", threshold),
            .ItemType = threshold,
            .ID = entry["RID"].asInt(),
            .Count = entry["RNum"].asInt(),
            .RemainTime = 0,
            .Got = myInfo().point >= threshold,
        });
    }
    // The items have to be in place and sorted before `resetUI` reloads the table and looks at the
    // front one.
    setItems(std::move(items));
    resetUI();
}

void ZMonsterRewardWnd::setItems(std::vector<RewardItem> items) {
    m_items = std::move(items);
    std::sort(m_items.begin(), m_items.end(), SortReward);
}

void ZMonsterRewardWnd::resetUI() {
    showMyInfo();
    m_pRewardTable->reloadData(false);
    // With no items there is no next reward to name, and its label is left as it was.
    if (m_items.empty()) {
        return;
    }
    const RewardItem& next = m_items.front();
    // Open rewards sort first, so a received one at the front means that all have been received,
    // and the label is hidden.
    m_pNextReward->setVisible(!next.Got);
    if (!next.Got) {
        // With 150 points and the next threshold at 200 the text names 50. The difference is taken
        // in 64 bits, as two ints could overflow, and then brought back to an int.
        m_pNextReward->setString(text("ZBOSS_RANK_NEXT_REWARD", toInt(std::int64_t{next.ItemType} - myInfo().point)));
    }
}

float ZMonsterRewardWnd::cellHeightForTable(ZTableView*) {
    return kRowHeight;
}

int ZMonsterRewardWnd::numberOfCellsInTableView(ZTableView*) {
    return static_cast<int>(m_items.size());
}

Ref<Node> ZMonsterRewardWnd::tableCellAtIndex(ZTableView* table, int index) {
    // Reuses a cell that the table has given up, and builds one only when there is none.
    Ref<ZRewardCell> cell = dynamic_cast<ZRewardCell*>(table->dequeueCell());
    if (!cell) {
        cell = build<ZRewardCell>();
    }
    // An index outside the list still returns a cell, but one that is not filled here.
    if (index >= 0 && index < std::ssize(m_items)) {
        cell->setItem(m_items[static_cast<std::size_t>(index)]);
        cell->resetUI(false);
    }
    return cell;
}

} // namespace game
