/*
 * Opens the reward roll, the card split and the treasury. The roll gets its data before it is
 * presented, so it never appears empty.
 */
#include "game/battle/draw/ZCardRewardRoll.h"
#include "game/battle/split/ZCardSplitWindow.h"
#include "game/battle/split/ZTreasuryWindow.h"
#include "game/foundation/Screens.h"

namespace game::screens {

void showRewardRoll(const std::vector<int>& pairs, int target) {
    const auto roll = build<ZCardRewardRoll>();
    roll->initWithRollData(pairs, target);
    roll->presentRootLayer(false);
}

void openCardSplit() {
    present<ZCardSplitWindow>();
}

void openTreasury() {
    present<ZTreasuryWindow>();
}

} // namespace game::screens
