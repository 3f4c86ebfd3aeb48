/*
 * Finds the stage whose conversation is due and plays it as a guide. Each stage in the table has a
 * guide id derived from its position, and startStageStory() walks the table in order until a guide
 * starts.
 */
#include "game/modes/campaign/StageStories.h"

#include "game/foundation/guide/GuideHooks.h"
#include "game/foundation/model/ZUserMap.h"

#include <array>

namespace game::campaign {
namespace {

// The position of a stage decides its guide id, so inserting or removing one in the middle would
// shift the id of every later story.
constexpr std::array<int, 101> kStagesWithStory{
    2011,  2021,  2031,  2041,  3011,  3021,  3031,  3041,  4011,  4021,  4031,  4041,  4051,  5011,  5031,
    5041,  5051,  6021,  6031,  6041,  6051,  7011,  7021,  7031,  7041,  7051,  8011,  8021,  8031,  8041,
    8051,  8061,  9011,  9021,  9061,  10011, 10031, 10041, 10051, 10061, 11011, 11021, 11031, 11051, 11061,
    12011, 12021, 12041, 12051, 12061, 12071, 13011, 13021, 13031, 13041, 13051, 13061, 13071, 14011, 14021,
    14061, 14071, 15011, 15041, 15051, 15061, 15071, 16011, 16021, 16031, 16051, 16071, 16081, 17021, 17031,
    17041, 17051, 17061, 17071, 17081, 18011, 18021, 18031, 18041, 18051, 18081, 19011, 19031, 19041, 19051,
    19061, 19071, 19081, 20011, 20021, 20031, 20041, 20051, 20061, 20071, 20081};

/// Stories take the guide ids from 303 to 399, and go on at 410.
constexpr int guideOfStory(int index) {
    constexpr int kFirstRun = 97;
    // Index 0 gives 303 and index 96 gives 399; index 97 then jumps to 410, and the last, 100,
    // gives 413.
    return index < kFirstRun ? 303 + index : 410 + index - kFirstRun;
}

} // namespace

void startStageStory(Node* layer, int chapter) {
    const ZUserMap* map = ZUserMap::getInstance();
    for (int index = 0; index < std::ssize(kStagesWithStory); ++index) {
        const int mapId = kStagesWithStory[index];
        const bool isAhead =
            ZUserMap::mapIdToChapterIndex(mapId) == chapter && map->isMapIdOpened(mapId) && !map->isMapIdPassed(mapId);
        // A guide that does not start leaves the search running, so a later stage of the chapter
        // still gets its chance. Returning after the first success keeps two stories from starting
        // together.
        if (isAhead && startGuide(layer, {guideOfStory(index), 1, true, [](GuideScript& s) { s.chatAll(); }})) {
            return;
        }
    }
}

} // namespace game::campaign
