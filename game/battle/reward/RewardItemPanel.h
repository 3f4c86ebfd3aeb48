/// The page of the reward dialog that shows one item won.
#pragma once

#include "game/foundation/config/Items.h"
#include "game/foundation/list/ZTableViewCell.h"

namespace engine {
class Label;
class Sprite;
} // namespace engine
namespace zolta {
class ZRichLabelTTF;
}

namespace game {

class ZRichSprite;
struct ZKey;

class RewardItemPanel : public ZTableViewCell {
public:
    // ZBattleReward uses it for the title of a won battle too.
    static constexpr Color kTitleShadow{117, 29, 1};

    RewardItemPanel();

    // Can be called again with another item; ZBattleReward reuses its panels this way.
    void show(ItemCount item);

private:
    // cardId is the whole card's id even when count is a number of fragments.
    void showCard(int cardId, int count, bool isFragment);
    void showMagic(int magicId, int count);
    void showPictured(const ZKey& record, std::string_view picture, std::string_view raceFrame);
    void showProp(ItemCount item);

    ZRichLabelTTF* m_pTitle = nullptr;
    ZRichSprite* m_pIcon = nullptr;
    Sprite* m_pRace = nullptr;
    // Hidden for a prop.
    Node* m_pStars = nullptr;
    Sprite* m_pFrag = nullptr;
    Label* m_pName = nullptr;
};

} // namespace game
