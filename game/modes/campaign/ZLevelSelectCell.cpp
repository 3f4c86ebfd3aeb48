/*
 * Draws one stage of a chapter in the stage list. The stage is looked up at its first difficulty,
 * and the star condition decides whether the cell shows at all. A visible cell gets its name,
 * number and picture; whether the level is open then decides the darkening, the selected frame and
 * the stars.
 */
#include "game/modes/campaign/ZLevelSelectCell.h"

#include "game/foundation/config/ModeTables.h"
#include "game/foundation/model/ZUserBag.h"
#include "game/foundation/model/ZUserMap.h"
#include "game/foundation/text/ZLocalString.h"
#include "game/foundation/ui/Pictures.h"
#include "game/modes/campaign/Campaign.h"
#include "platform/text/Label.h"

namespace game {
namespace {

const Registered<ZLevelSelectCell> kRegistered;

} // namespace

ZLevelSelectCell::ZLevelSelectCell() {
    bindPicture(*this, "m_pIcon", m_pIcon);
    bind("m_pBg", m_pBg);
    bind("m_pStarNode", m_pStarNode);
    bind("m_pName", m_pName);
    bind("m_pLevel", m_pLevel);
    load("LevelCell.ccbi", {campaign::kSheet});
    m_pIcon->setMask(ZUserBag::textureWithName("gk_mask.png"));
}

void ZLevelSelectCell::resetUI(int chapter, int level, bool isSelected) {
    const ZUserMap* map = ZUserMap::getInstance();
    // Null when the chapter has no such level; the cell is then hidden.
    const ZLevel* stage = ZLevel::levels.find(ZUserMap::indexToMapId(chapter, level, 0));
    // A starChapter of 0 or less sets no condition. Otherwise, with starsRequired at 20, 19 stars
    // in that chapter keep the stage hidden and 20 reveal it.
    setVisible(stage && (stage->starChapter <= 0 || map->starOpenedCount(stage->starChapter) >= stage->starsRequired));
    // Also guards the uses of stage below, which is null for a missing level.
    if (!isVisible()) {
        return;
    }
    const bool isOpened = map->isLevelOpened(chapter, level);
    m_pLevel->setString(text("ZLV_HUI", level + 1));
    m_pName->setString(stage->stageName);
    m_pIcon->setTextureBgThread(ZUserCard::getIconSmall(stage->head));
    m_pStarNode->setVisible(isOpened);
    setBlack(!isOpened);
    // A closed level keeps the plain frame even when selected.
    showFrame(*m_pBg, isOpened && isSelected ? "gk_stagebg_b.png" : "gk_stagebg_a.png");
    if (isOpened) {
        showStars(map->subDiffPassedCount(chapter, level), ZUserMap::subDiffCount(chapter, level));
    }
}

void ZLevelSelectCell::showStars(int passed, int difficulties) {
    constexpr int kMiddle = 1;
    // The single star of a stage with one difficulty sits in the middle. Otherwise stars fill from
    // the first: 2 passed shows positions 0 and 1, and 0 passed shows none.
    const bool isLoneStar = difficulties == 1 && passed == 1;
    for (int index = 0; index < campaign::kMaxDifficulties; ++index) {
        if (Node* star = m_pStarNode->childAt(index)) {
            star->setVisible(isLoneStar ? index == kMiddle : index < passed);
        }
    }
}

} // namespace game
