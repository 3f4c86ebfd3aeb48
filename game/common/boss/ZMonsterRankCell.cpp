/*
 * Fills one row of a ranking from a record that the holder owns. `init` must have run before a row
 * with a record is drawn, because it builds the item picture that `showRewards` updates. After
 * that, `setRankInfo` followed by `resetUI` shows another place in the same cell.
 */
#include "game/common/boss/ZMonsterRankCell.h"

#include "game/foundation/config/ZGameConfig.h"
#include "game/foundation/list/ZHandBookCell.h"
#include "game/foundation/text/Numerals.h"
#include "game/foundation/ui/Pictures.h"
#include "game/foundation/ui/ZUIHelper.h"
#include "game/foundation/widgets/ZRichLabelTTF2.h"
#include "platform/controls/Button.h"
#include "platform/text/Label.h"

#include <fmt/format.h>

namespace game {
namespace {

const Registered<ZMonsterRankCell> kRegistered;

/// The places that the ranking names; later ones read as this number and a plus.
constexpr int kRankLimit = 100;

// Joins name and count without a space, so five of an item read as its name followed by "x5".
std::string rewardText(int id, int count) {
    return fmt::format("{}x{}", ZGameConfig::getItemName(id), count);
}

} // namespace

MonsterRankInfo MonsterRankInfo::parse(DataView data) {
    MonsterRankInfo info{
        .uid = data["UID"].asInt(),
        .name = data["Name"].asString(),
        .avatar = data["Avatar"].asInt(),
        .level = data["Level"].asInt(),
        .rank = data["Rank"].asInt(),
        .point = data["Point"].asInt(),
    };
    const DataView rewards = data["RList"];
    // "RList" is flat, with ids and counts in turn: the first pair is at 0 and 1, the second at 2
    // and 3.
    for (std::size_t pair = 0; pair < info.rewardIds.size(); ++pair) {
        info.rewardIds[pair] = rewards.at(static_cast<std::ptrdiff_t>(pair * 2)).asInt();
        info.rewardCounts[pair] = rewards.at(static_cast<std::ptrdiff_t>(pair * 2 + 1)).asInt();
    }
    return info;
}

ZMonsterRankCell::ZMonsterRankCell(std::string_view layout) : ZLadderCell("") {
    // A ranking has no points of the ladder, no cards and nothing to challenge.
    bindOptional("m_pPoint", m_pPoint);
    // Optional members may be absent from the layout and then stay null, so code shared with the
    // ladder must not count on them.
    bindByTag("m_pCardIcon", m_pCardIcon, 0, Presence::Optional);
    bindOptional("m_pBtnChallenge", m_pBtnChallenge);
    bind("m_pContribution", m_pContribution);
    bindByTag("m_pRewardTxt", m_pRewardTxt);
    bind("m_pRewardNode", m_pRewardNode);
    bind("m_pPointType", m_pPointType);
    bind("m_pMask", m_pMask);
    // With an empty name nothing is read yet, which gives a subclass time to bind its own members
    // before it calls `load`.
    if (!layout.empty()) {
        load(layout);
    }
}

void ZMonsterRankCell::init() {
    ZLadderCell::init();
    m_item = build<ZHandBookCell>();
    m_item->setEnableDefaultClick(true);
    m_pRewardNode->addChild(m_item);
}

void ZMonsterRankCell::resetUI() {
    ZLadderCell::resetUI();
    // Without a record only the base class's part is refreshed, and the ranking's own fields keep
    // what they showed.
    if (!m_rankInfo) {
        return;
    }
    const _tRankInfo& row = *m_rankInfo;
    // `row.rank` counts from 0, and the limit caps the places that are written out in full.
    m_pRank->setString(ZUIHelper::rank2str(row.rank, kRankLimit));
    showHead(m_pIcon, row.avatar);
    m_pName->setString(row.name);
    m_pLevel->setString(fmt::format("Lv{}", row.level));
    showNumber(*m_pContribution, row.point);
    showRewards(row.rewardIds, row.rewardCounts);
}

void ZMonsterRankCell::showRewards(const std::array<int, 2>& ids, const std::array<int, 2>& counts) {
    m_pRewardTxt[0]->setString(rewardText(ids[0], counts[0]));
    // The text is emptied rather than skipped, since a reused row may still show the second reward
    // of another place.
    m_pRewardTxt[1]->setString(ids[1] >= 1 ? rewardText(ids[1], counts[1]) : "");
    // There is a single picture, so it shows the first reward even when the place earns two.
    m_item->setInfo(ids[0], false, true);
    m_item->resetUI(true);
}

} // namespace game
