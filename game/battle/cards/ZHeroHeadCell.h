/// A hero's portrait. It keeps the hero's values; drawing them is up to the screen that uses it.
#pragma once

#include "game/foundation/list/ZTableViewCell.h"

namespace engine {
class Label;
class Sprite;
} // namespace engine

namespace game {

class ZHeroHeadCell : public ZTableViewCell {
public:
    explicit ZHeroHeadCell(std::string_view layout = "HeroHeadCell.ccbi");

    int getLevel() const { return m_level; }
    void setLevel(int level) { m_level = level; }
    int getHP() const { return m_hp; }
    void setHP(int hp) { m_hp = hp; }
    int getHpGain() const { return m_hpGain; }
    void setHpGain(int gain) { m_hpGain = gain; }
    int getLeadPower() const { return m_leadPower; }
    void setLeadPower(int power) { m_leadPower = power; }

    Sprite* getSpriteIcon() const { return m_pIcon; }
    Label* getLabelLevel() const { return m_pLevel; }
    Label* getLabelName() const { return m_pName; }
    Node* getNodeMagic() const { return m_pMagic; }

private:
    Sprite* m_pIcon = nullptr;
    Label* m_pLevel = nullptr;
    Label* m_pName = nullptr;
    Node* m_pMagic = nullptr;
    int m_level = 0;
    int m_hp = 0;
    int m_hpGain = 0;
    int m_leadPower = 0;
};

} // namespace game
