/// The top of the city: the player's head, name, level, VIP level, money and energy.
#pragma once

#include "game/foundation/Prelude.h"

namespace engine {
class Button;
class LayoutOwner;
class ProgressTimer;
} // namespace engine

namespace zolta {
class ZRichLabelTTF;
}

namespace game {

class ZPlayer;
class ZRichSprite;

class CityHeader {
public:
    void bindTo(LayoutOwner& owner);
    /// Once the layout is read.
    void applyStyle();
    void show(const ZPlayer& player);

    /// Makes a label legible on the scenery.
    static void addShadow(ZRichLabelTTF* label);

private:
    ZRichSprite* m_pIcon = nullptr;
    ZRichLabelTTF* m_pName = nullptr;
    ZRichLabelTTF* m_pLevel = nullptr;
    ZRichLabelTTF* m_pExp = nullptr;
    ProgressTimer* m_pExpLine = nullptr;
    Button* m_pVip = nullptr;
    ZRichLabelTTF* m_pCoin = nullptr;
    ZRichLabelTTF* m_pGold = nullptr;
    ZRichLabelTTF* m_pActive = nullptr;
};

} // namespace game
