/*
 * Empties a magic cell for reuse, and sends its taps either to the delegate or to the detail
 * panel.
 */
#include "game/battle/cards/TappableMagic.h"

#include "game/battle/cards/ZMagicDetailInfo.h"
#include "game/foundation/widgets/ZRichSprite.h"

namespace game {

void TappableMagic::clear() {
    ZTableViewCell::clear();
    setTouchedDelegate(nullptr);
    setTouchedTag(-1);
    setKeyMagic(nullptr);
    m_face.icon->setTexture(nullptr);
}

// The caller supplies the tag; the stored touched tag is not consulted here.
void TappableMagic::reportTap(int tag) {
    if (ZMagicTouchedDelegate* delegate = getTouchedDelegate()) {
        delegate->touchedEvent(this, tag);
    } else {
        ZMagicDetailInfo::show(this);
    }
}

} // namespace game
