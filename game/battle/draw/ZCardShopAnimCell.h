/// The large face on which an item flies in when a pack is opened.
#pragma once

#include "game/foundation/list/ZTableViewCell.h"

namespace engine {
class Sprite;
}
namespace zolta {
class ZRichLabelTTF;
}

namespace game {

class ZRichSprite;

class ZCardShopAnimCell : public ZTableViewCell {
public:
    ZCardShopAnimCell();

    /// Does nothing for an id below 1.
    void resetUI(int itemId);
    ZRichLabelTTF* getNameLabel() const { return m_pName; }

private:
    ZRichLabelTTF* m_pName = nullptr;
    ZRichSprite* m_pIcon = nullptr;
    ZRichSprite* m_pRace = nullptr;
    Sprite* m_pFrag = nullptr;
};

} // namespace game
