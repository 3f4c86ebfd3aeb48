/*
 * Shows the details of a card or a magic by its id, with 0 as the fixed second argument.
 */
#include "game/battle/cards/ZCardDetailInfo.h"
#include "game/battle/cards/ZMagicDetailInfo.h"
#include "game/foundation/Screens.h"

namespace game::screens {

void showCardDetail(int cardId) {
    ZCardDetailInfo::show(cardId, 0);
}

void showMagicDetail(int magicId) {
    ZMagicDetailInfo::show(magicId, 0);
}

} // namespace game::screens
