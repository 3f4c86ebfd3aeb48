/// How a cell of the mall tells its window what the player wants to buy.
#pragma once

#include "game/foundation/Prelude.h"
#include "platform/core/Weak.h"

namespace game {

class ZShopBuyDelegate : public virtual Trackable {
public:
    /// The id is that of a catalogue item.
    virtual void onBuyItem(int id) = 0;
};

} // namespace game
