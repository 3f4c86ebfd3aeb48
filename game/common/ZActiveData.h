/// The limited-time events that are running, and the counters of the peach feast, the money tree and the log-in days.
#pragma once

#include "game/foundation/Prelude.h"
#include "platform/core/DataView.h"

#include <vector>

namespace game {

/// The server may name others, which have no panel.
enum class EventKind {
    Peach = 1,
    Login = 2,
    Tree = 3,
    Exchange = 4,
    BaGua = 5,
    Box = 6,
    Turn = 7,
    FirstCharge = 8, ///< The kinds from here to `LastCharge` reward top-ups and spending.
    LastCharge = 13,
};

/// All times are the server's.
class ZActiveData {
public:
    struct ZActiveItem {
        EventKind aid{};
        int startTime = 0;
        int endTime = 0;

        static ZActiveItem parse(DataView event);
    };

    struct Info {
        /// When the noon peach and the evening peach were last taken.
        int peachTime1 = 0;
        int peachTime2 = 0;
        int treeLv = 0;
        int treeMaxLv = 0;
        int treeGold = 0;
        int treeEnd = 0;
        /// The log-in days so far.
        int dailyNum = 0;
    };

    /// The bits of a feast's status: one of the first three, and perhaps the last.
    enum FeastStatus { kBefore = 1, kDuring = 2, kAfter = 4, kTaken = 8 };

    enum class PeachState { Over = 0, Waiting = 1, Open = 2 };
    struct PeachTime {
        PeachState state;
        /// Until the next feast begins or the open one ends; -1 when today's are over.
        int seconds;
    };

    static ZActiveData* getInstance();

    /// Neither changes anything for an absent value.
    void ParseList(DataView events);
    void ParseInfo(DataView info);

    const std::vector<ZActiveItem>& getList() const { return m_events; }
    const Info& getInfo() const { return m_info; }

    int peachNoonStatus() const;
    int peachAfterStatus() const;
    PeachTime getPeachTime() const;
    bool canEatPeach() const { return getPeachTime().state == PeachState::Open; }

    /// Negative once the tree has gone.
    int getTreeRemainSecond() const;
    /// Rounded up; 0 unless the tree is among the events.
    int getTreeRemainDay() const;
    bool HasTree() const;

private:
    std::vector<ZActiveItem> m_events;
    Info m_info;
};

} // namespace game
