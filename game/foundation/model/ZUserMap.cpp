/*
 * Turns chapter, stage and difficulty indices into a map id and answers from two sources: the
 * table `ZLevel::levels`, which says what exists and what it requires, and the player's passed
 * ids, which `updateMapLevel` replaces as a whole. The counts run the same tests from index 0
 * upwards, and the star totals add up such counts over stages. The tower list is separate state
 * that `updateHeaven` refills.
 */
#include "game/foundation/model/ZUserMap.h"

#include "game/foundation/config/ModeTables.h"
#include "game/foundation/model/ZPlayer.h"
#include "platform/core/Numbers.h"
#include "platform/core/Singleton.h"

namespace game {
namespace {

/// As many as a map id has digits for.
constexpr int kMaxStages = 99;
// The last digit of a map id runs from 1 to 9. An index of 9 would carry into the stage digits:
// 1011 + 9 is 1020, which reads as stage 2, difficulty 0.
constexpr int kMaxDifficulties = 9;

/// How many indices from 0 on pass the test.
template <class Test>
int countLeading(int limit, Test test) {
    int count = 0;
    // The limit is checked first, so the test never sees an index at or beyond it.
    while (count < limit && test(count)) {
        ++count;
    }
    return count;
}

template <class Value>
int sumOver(int count, Value valueOf) {
    int sum = 0;
    for (int index = 0; index < count; ++index) {
        sum += valueOf(index);
    }
    return sum;
}

bool hasRecord(int chapter, int stage, int difficulty) {
    return ZLevel::levels.contains(ZUserMap::indexToMapId(chapter, stage, difficulty));
}

} // namespace

// Designated initialisers must keep the order in which the struct declares its fields.
ZUserMap::ZTower ZUserMap::ZTower::parse(DataView tower) {
    return {.tower = tower["Tower"].asInt(),
            .id = tower["ID"].asInt(),
            .curLayer = tower["CurLayer"].asInt(),
            .maxLayer = tower["MaxLayer"].asInt(),
            .speed = tower["Speed"].asInt(),
            .maxSpeed = tower["MaxSpeed"].asInt(),
            .challenge = tower["Challenge"].asInt(),
            .buyNum = tower["BuyNum"].asInt(),
            .maxBuyNum = tower["MaxBuyNum"].asInt(),
            .resetGold = tower["ResetGold"].asInt()};
}

ZUserMap* ZUserMap::getInstance() {
    return &immortal<ZUserMap>();
}

void ZUserMap::setPlayer(ZPlayer* player) {
    m_player = player;
}

void ZUserMap::updateMapLevel(DataView mapIds) {
    m_passedInOrder = mapIds.asInts();
    // Built from the vector, which must therefore be assigned first. The set drops duplicates; the
    // vector keeps them.
    m_passed = {m_passedInOrder.begin(), m_passedInOrder.end()};
}

// Replaces the whole list, so a pointer from `getTowerByLayer` must not be kept across a call. The
// first entry that is no dictionary ends the reading.
void ZUserMap::updateHeaven(DataView towers) {
    m_towers.clear();
    for (const DataView tower : towers) {
        if (!tower.isDictionary()) {
            break;
        }
        m_towers.push_back(ZTower::parse(tower));
    }
}

const ZUserMap::ZTower* ZUserMap::getTowerByLayer(int number) const {
    return number >= 1 && number <= std::ssize(m_towers) ? &m_towers[number - 1] : nullptr;
}

std::string ZUserMap::getMapFile(int part) {
    return part != 0 ? "game/img/gk_paper2.pkm" : "game/img/gk_paper.pkm";
}

int ZUserMap::indexToMapId(int chapter, int stage, int difficulty) {
    constexpr int kFirstMapId = 1011;
    // Indices 1, 2, 0 give 1000 + 20 + 0 + 1011 = 2031: chapter 2, stage 3, difficulty 1. The
    // 64-bit terms keep a large index from overflowing before the sum is narrowed.
    return toInt(std::int64_t{chapter} * 1000 + std::int64_t{stage} * 10 + difficulty + kFirstMapId);
}

bool ZUserMap::isMapPassed(int chapter, int stage, int difficulty) const {
    return isMapIdPassed(indexToMapId(chapter, stage, difficulty));
}

bool ZUserMap::isMapIdOpened(int mapId) const {
    if (isMapIdPassed(mapId)) {
        return true;
    }
    // A map that is not passed needs a record, a passed prerequisite and, if the record names a
    // star chapter, enough stars there. The star count looks only at passed maps, so it never
    // calls back into this method.
    const ZLevel* stage = ZLevel::levels.find(mapId);
    return stage && isMapIdPassed(stage->prerequisite) &&
           (stage->starChapter == 0 || starOpenedCount(stage->starChapter) >= stage->starsRequired);
}

bool ZUserMap::isMapOpened(int chapter, int stage, int difficulty) const {
    return isMapIdOpened(indexToMapId(chapter, stage, difficulty));
}

int ZUserMap::levelCount(int chapter) {
    return countLeading(kMaxStages, [&](int stage) { return hasRecord(chapter, stage, 0); });
}

int ZUserMap::hideLevelCount(int chapter) {
    // `levelCount` has already found a record for each of these stages.
    return sumOver(levelCount(chapter),
                   [&](int stage) { return ZLevel::levels[indexToMapId(chapter, stage, 0)].starChapter >= 1; });
}

int ZUserMap::subDiffCount(int chapter, int stage) {
    return countLeading(kMaxDifficulties, [&](int difficulty) { return hasRecord(chapter, stage, difficulty); });
}

int ZUserMap::starCount(int chapter) {
    return sumOver(levelCount(chapter), [&](int stage) { return subDiffCount(chapter, stage); });
}

int ZUserMap::levelPassedCount(int chapter) const {
    return countLeading(kMaxStages, [&](int stage) { return isMapPassed(chapter, stage, 0); });
}

int ZUserMap::levelOpenedCount(int chapter) const {
    return countLeading(levelCount(chapter), [&](int stage) { return isLevelOpened(chapter, stage); });
}

int ZUserMap::subDiffPassedCount(int chapter, int stage) const {
    return countLeading(subDiffCount(chapter, stage),
                        [&](int difficulty) { return isMapPassed(chapter, stage, difficulty); });
}

int ZUserMap::subDiffOpenedCount(int chapter, int stage) const {
    return countLeading(subDiffCount(chapter, stage),
                        [&](int difficulty) { return isMapOpened(chapter, stage, difficulty); });
}

int ZUserMap::starOpenedCount(int chapter) const {
    // Stages passed at 3 and 1 difficulties before an unpassed one give 4; stars behind that gap
    // do not count.
    return sumOver(levelPassedCount(chapter), [&](int stage) { return subDiffPassedCount(chapter, stage); });
}

} // namespace game
