/// The server's summary of what the player can still do today, for the daily assistant and its mark in the city.
#pragma once

#include "game/foundation/Prelude.h"
#include "platform/core/DataView.h"

#include <string>
#include <vector>

namespace game {

class ZAssistData {
public:
    struct Campaign {
        int maxId = 0;
        int stars = 0;
        int income = 0;
        bool isIncomeTaken = false;
    };
    struct Heaven {
        int maxId = 0;
        int maxResets = 0;
        int freeResets = 0;
    };
    struct Ladder {
        int layerId = 0;
        int rank = 0;
        int points = 0;
        int battlesLeft = 0;
    };
    /// A dungeon that is open.
    struct CopyData {
        std::string name;
        int num = 0;

        static CopyData parse(DataView dungeon) { return {dungeon["Name"].asString(), dungeon["Num"].asInt()}; }
    };
    struct Hell {
        int maxBattle = 0;
        /// `showRank` for a player without one.
        int rank = 0;
        int showRank = 0;
        int battlesFought = 0;
        int battlesLeft = 0;
    };
    struct Achievements {
        int done = 0;
        int undone = 0;
    };
    /// Energy gifts.
    struct Friends {
        int count = 0;
        int donate = 0;
        int maxDonate = 0;
        int accept = 0;
        int maxAccept = 0;
    };

    static ZAssistData* getInstance();

    /// A group that the reply lacks stays as it was.
    void ParseData(DataView reply);
    bool hasStuffToDo() const;

    Campaign campaign;
    Heaven heaven;
    Ladder ladder;
    std::vector<CopyData> dungeons;
    Hell hell;
    Achievements achievements;
    Friends friends;
    int vip = 0;

private:
    bool m_filled = false;
};

} // namespace game
