#include "game/battle/draw/ZCardRewardRoll.h"
#include "game/foundation/Screens.h"
#include "game/screens/NotAvailable.h"

namespace game::screens {

void showRewardRoll(const std::vector<int>& pairs, int target) {
    const auto roll = build<ZCardRewardRoll>();
    roll->initWithRollData(pairs, target);
    roll->presentRootLayer(false);
}

void openCardSplit() {
    notAvailable("Splitting cards");
}

void openTreasury() {
    notAvailable("The treasury");
}

} // namespace game::screens
