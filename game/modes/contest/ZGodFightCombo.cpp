/*
 * Lists the win streak rewards and tells how many wins the next one still needs. The reply to the
 * request made on presenting becomes the base window's reward items, which resetUI then reads
 * back. The streak must be set before that reply, as it decides there which rewards count as
 * reached.
 */
#include "game/modes/contest/ZGodFightCombo.h"

#include "game/foundation/text/Numerals.h"
#include "game/foundation/text/ZLocalString.h"
#include "game/modes/contest/ContestActions.h"
#include "platform/core/Numbers.h"
#include "platform/text/Label.h"

#include <algorithm>

namespace game {
namespace {

const Registered<ZGodFightCombo> kRegistered;

/// "PTList" holds a threshold, an item and its count for each reward.
constexpr std::size_t kPerReward = 3;

} // namespace

ZGodFightCombo::ZGodFightCombo() {
    bind("m_pTitle", m_pTitle);
    bind("m_pText1", m_pText1);
    bind("m_pText2", m_pText2);
    load("GodFightCombo.ccbi", {"ui/ladder960.plist"});
    onSuccess(ContestAction::StreakRewards, &ZGodFightCombo::notifyActionMsg);
}

void ZGodFightCombo::onPresented() {
    post(ContestAction::StreakRewards);
}

void ZGodFightCombo::notifyActionMsg(const Reply& reply) {
    const std::vector<int> numbers = reply["PTList"].asInts();
    std::vector<RewardItem> items;
    // An incomplete group at the end is dropped: eight numbers give two rewards.
    for (std::size_t first = 0; first + kPerReward <= numbers.size(); first += kPerReward) {
        const int threshold = numbers[first];
        // ItemType carries the threshold, which resetUI compares with the streak.
        items.push_back({
            .Reason = text("ZGOD_WIN_TO_GOT", threshold),
            .ItemType = threshold,
            .ID = numbers[first + 1],
            .Count = numbers[first + 2],
            .RemainTime = 0,
            .Got = m_combo >= threshold,
        });
    }
    setItems(std::move(items));
    resetUI();
}

void ZGodFightCombo::resetUI() {
    showNumber(*m_pContribution, m_point);
    showNumber(*m_pRank, m_combo);
    const auto& items = getItems();
    // Takes the first higher threshold in list order. With thresholds 5 and 10 and a streak of 7,
    // that is 10, with 3 wins to go.
    const auto next =
        std::find_if(items.begin(), items.end(), [this](const RewardItem& item) { return item.ItemType > m_combo; });
    if (next != items.end()) {
        m_pNextReward->setString(text("ZGOD_HAS_WIN", m_combo, toInt(std::int64_t{next->ItemType} - m_combo)));
    }
    m_pRewardTable->reloadData(false);
}

} // namespace game
