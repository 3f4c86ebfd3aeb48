/// One stage in the list of a chapter: its boss, its name and the stars earned on it.
#pragma once

#include "game/foundation/list/ZTableViewCell.h"

namespace engine {
class Label;
class Sprite;
} // namespace engine

namespace game {

class ZRichSprite;

class ZLevelSelectCell : public ZTableViewCell {
public:
    ZLevelSelectCell();

    /// The cell hides itself for a secret stage whose stars are not earned yet.
    void resetUI(int chapter, int level, bool isSelected);

private:
    void showStars(int passed, int difficulties);

    ZRichSprite* m_pIcon = nullptr;
    Sprite* m_pBg = nullptr;
    Node* m_pStarNode = nullptr;
    Label* m_pName = nullptr;
    Label* m_pLevel = nullptr;
};

} // namespace game
