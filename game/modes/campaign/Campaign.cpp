/*
 * Answers questions about the player's campaign progress by combining the ZUserMap record with the
 * stage table.
 */
#include "game/modes/campaign/Campaign.h"

#include "game/foundation/config/ModeTables.h"
#include "game/foundation/model/ZUserBag.h"
#include "game/foundation/model/ZUserMap.h"

#include <fmt/format.h>

namespace game::campaign {

std::int64_t getSalary(std::optional<int> chapter) {
    std::int64_t sum = 0;
    for (const int mapId : ZUserMap::getInstance()->getMapLevel()) {
        // Without a chapter every listed stage counts; with chapter 2, those whose map id has
        // chapter index 2.
        if (!chapter || ZUserMap::mapIdToChapterIndex(mapId) == *chapter) {
            sum += ZLevel::levels[mapId].salary;
        }
    }
    return sum;
}

std::string getStarsText(int chapter) {
    return fmt::format("{}/{}", ZUserMap::getInstance()->starOpenedCount(chapter), ZUserMap::starCount(chapter));
}

bool isBetween(int passedMapId, int aheadMapId) {
    const ZUserMap* map = ZUserMap::getInstance();
    // For example, isBetween(4051, 5011) holds from passing 4051 until 5011 is passed too.
    return map->isMapIdPassed(passedMapId) && !map->isMapIdPassed(aheadMapId);
}

} // namespace game::campaign
