/// Which of a player's cards can be awakened, and what can be given up for it.
#pragma once

#include "game/foundation/model/ZUserBag.h"

#include <array>

namespace game::awakening {

/// The uid in each material slot; 0 for none.
using Materials = std::array<int, 2>;

bool isMagic(const AwakeningMaterial& material);

/// Null when the card has nothing more to awaken.
const CardFeature* nextFeature(const ZUserCard& card);
/// The coins that the next feature takes.
int coinCost(const ZUserCard& card);

/// In bag order.
Uids awakenableCards(const ZUserBag& bag);
/// What could fill a slot for the card's next feature. The item in the other slot is left out.
Uids candidatesFor(const ZUserBag& bag, const ZUserCard& card, const Materials& chosen, int slot);
Materials chooseMaterials(const ZUserBag& bag, const ZUserCard& card);

} // namespace game::awakening
