/// A row of the card detail panel: one of the card's skills, or one step of its awakening.
#pragma once

#include "game/battle/cards/SkillRows.h"
#include "game/foundation/list/ZTableViewCell.h"

namespace engine {
class Sprite;
}
namespace zolta {
class ZRichLabelTTF;
}

namespace game {

class ZRichSprite;

class ZCardSkillCell : public ZTableViewCell {
public:
    static constexpr std::string_view kLayout = "CardSKillCell.ccbi";

    ZCardSkillCell();

    void show(const ZUserCard& card, SkillRow row);
    void dropPicture();

private:
    void showSkill(const ZUserCard& card, int slot);
    void showAwakening(const ZUserCard& card, int step);
    void wrapLongName();
    void showLocked(bool locked, Color openColor, Color lockedColor);

    ZRichLabelTTF* m_pName = nullptr;
    ZRichLabelTTF* m_pInfo = nullptr;
    ZRichSprite* m_pIcon = nullptr;
    Sprite* m_pLock = nullptr;
};

} // namespace game
