/// The player's progress in the campaign and the heaven towers.
///
/// A map id names a stage ("level") at one difficulty: chapter x 1000 + stage x 10 + difficulty, each counted from 1.
/// Indices count from 0. Every difficulty that is passed is a star.
#pragma once

#include "game/foundation/Prelude.h"
#include "platform/core/DataView.h"

#include <set>
#include <string>
#include <vector>

namespace game {

class ZPlayer;

class ZUserMap : public Object {
public:
    struct ZTower {
        int tower = 0;
        int id = 0;
        int curLayer = 0; ///< The floor.
        int maxLayer = 0;
        int speed = 0; ///< The step within the floor.
        int maxSpeed = 0;
        int challenge = 0; ///< Above 0: the tower is completed and must be reset.
        int buyNum = 0;    ///< Resets bought.
        int maxBuyNum = 0;
        int resetGold = 0; ///< 0: the next reset is free.

        static ZTower parse(DataView tower);
    };

    /// The current player's map. It outlives a restart.
    static ZUserMap* getInstance();

    ZPlayer* getPlayer() const { return m_player; }
    void setPlayer(ZPlayer* player);

    /// The passed map ids: as a set, and in the server's order.
    const std::set<int>& getMapLevel() const { return m_passed; }
    const std::vector<int>& getMapList() const { return m_passedInOrder; }
    void updateMapLevel(DataView mapIds);

    const std::vector<ZTower>& getHeavenList() const { return m_towers; }
    void updateHeaven(DataView towers);
    /// Counts from 1; null outside the list.
    const ZTower* getTowerByLayer(int number) const;

    /// The first (0) or second part of the painted map.
    static std::string getMapFile(int part);

    static int indexToMapId(int chapter, int stage, int difficulty);
    static int mapIdToChapterIndex(int mapId) { return mapId / 1000 - 1; }
    static int mapIdToLevelIndex(int mapId) { return mapId / 10 % 100 - 1; }
    static int mapIdToDiffIndex(int mapId) { return mapId % 10 - 1; }

    /// Map id 0, which stands for "no prerequisite", is always passed.
    bool isMapIdPassed(int mapId) const { return mapId == 0 || m_passed.contains(mapId); }
    bool isMapPassed(int chapter, int stage, int difficulty) const;
    bool isMapIdOpened(int mapId) const;
    bool isMapOpened(int chapter, int stage, int difficulty) const;
    bool isLevelOpened(int chapter, int stage) const { return isMapOpened(chapter, stage, 0); }
    bool isChapterOpened(int chapter) const { return isMapOpened(chapter, 0, 0); }

    /// Every count stops at the first stage or difficulty that fails.
    static int levelCount(int chapter);
    static int hideLevelCount(int chapter);
    static int subDiffCount(int chapter, int stage);
    static int starCount(int chapter);
    int levelPassedCount(int chapter) const;
    int levelOpenedCount(int chapter) const;
    int levelLastOpenedIndex(int chapter) const { return levelOpenedCount(chapter) - 1; }
    int subDiffPassedCount(int chapter, int stage) const;
    int subDiffOpenedCount(int chapter, int stage) const;
    int subDiffOpenedLastIndex(int chapter, int stage) const { return subDiffOpenedCount(chapter, stage) - 1; }
    /// The stars earned.
    int starOpenedCount(int chapter) const;

private:
    Weak<ZPlayer> m_player;
    std::set<int> m_passed;
    std::vector<int> m_passedInOrder;
    std::vector<ZTower> m_towers;
};

} // namespace game
