/*
 * Keeps the running events and the counters that the server sent, and works out from them the
 * state of the peach feasts and the money tree. A registered provider passes active info on to
 * `ParseInfo`. Feasts are built anew for each question from today's hours, so a peach taken
 * yesterday needs no reset.
 */
#include "game/common/ZActiveData.h"

#include "game/foundation/Openers.h"
#include "game/foundation/model/ZGameTime.h"
#include "platform/core/Singleton.h"

#include <algorithm>

namespace game {
namespace {

const screens::Provider kReadsActiveInfo(screens::readActiveInfo,
                                         [](DataView info) { ZActiveData::getInstance()->ParseInfo(info); });

constexpr int kNoonHour = 12;
constexpr int kEveningHour = 18;
constexpr int kSecondsPerDay = 86400;
/// A peach taken this shortly before a feast counts for it: the clocks may differ.
constexpr int kClockTolerance = 10;

/// One of today's two feasts, which last an hour.
struct Feast {
    int start;
    int end;
    bool isTaken;

    // If a feast starts at second 43200, a peach taken from 43190 on counts for it; an earlier one
    // belongs to a previous feast. The subtraction is done in 64 bits so that it cannot overflow.
    Feast(int hour, int lastTaken)
        : start(ZGameTime::getTodayChinaTime(hour, 0, 0)),
          end(ZGameTime::getTodayChinaTime(hour + 1, 0, 0)),
          isTaken(lastTaken >= std::int64_t{start} - kClockTolerance) {}

    int getStatus() const {
        const int now = ZGameTime::getServerTime();
        // The closing second still belongs to the feast, as in `getPeachTime`. A peach taken while
        // the feast runs gives 2 | 8, which is 10.
        const int phase = now < start ? ZActiveData::kBefore : now <= end ? ZActiveData::kDuring : ZActiveData::kAfter;
        return isTaken ? phase | ZActiveData::kTaken : phase;
    }
};

} // namespace

ZActiveData::ZActiveItem ZActiveData::ZActiveItem::parse(DataView event) {
    // The cast keeps numbers that `EventKind` does not name, so such events stay in the list.
    return {static_cast<EventKind>(event["AID"].asInt()), event["Start"].asInt(), event["End"].asInt()};
}

ZActiveData* ZActiveData::getInstance() {
    return &immortal<ZActiveData>();
}

void ZActiveData::ParseList(DataView events) {
    // An empty array does clear the list; only a value that is no array leaves it as it was.
    if (events.isArray()) {
        m_events = parseEach<ZActiveItem>(events);
    }
}

void ZActiveData::ParseInfo(DataView info) {
    if (!info.isDictionary()) {
        return;
    }
    m_info.peachTime1 = info["PeachTime1"].asInt();
    m_info.peachTime2 = info["PeachTime2"].asInt();
    m_info.treeLv = info["TreeLv"].asInt();
    m_info.treeMaxLv = info["TreeMaxLv"].asInt();
    m_info.treeGold = info["TreeGold"].asInt();
    m_info.treeEnd = info["TreeEnd"].asInt();
    m_info.dailyNum = info["DailyNum"].asInt();
}

int ZActiveData::peachNoonStatus() const {
    return Feast(kNoonHour, m_info.peachTime1).getStatus();
}

int ZActiveData::peachAfterStatus() const {
    return Feast(kEveningHour, m_info.peachTime2).getStatus();
}

ZActiveData::PeachTime ZActiveData::getPeachTime() const {
    const int now = ZGameTime::getServerTime();
    // The feasts must be in the order of the day, as the first one that is still to come or open
    // decides. At 12:30 with the noon peach taken, the loop moves on to the evening and returns
    // Waiting with 19800 seconds.
    for (const Feast& feast : {Feast(kNoonHour, m_info.peachTime1), Feast(kEveningHour, m_info.peachTime2)}) {
        if (now < feast.start) {
            return {PeachState::Waiting, feast.start - now};
        }
        if (now <= feast.end && !feast.isTaken) {
            return {PeachState::Open, feast.end - now};
        }
    }
    // Reached when the evening feast has ended or its peach has been taken.
    return {PeachState::Over, -1};
}

int ZActiveData::getTreeRemainSecond() const {
    return ZGameTime::getTimeInterval(m_info.treeEnd);
}

int ZActiveData::getTreeRemainDay() const {
    const int seconds = getTreeRemainSecond();
    const bool isListed = std::ranges::find(m_events, EventKind::Tree, &ZActiveItem::aid) != m_events.end();
    // Subtracting one first makes whole days come out exactly: 1 and 86400 seconds both give 1
    // day, 86401 give 2.
    return isListed && seconds > 0 ? (seconds - 1) / kSecondsPerDay + 1 : 0;
}

bool ZActiveData::HasTree() const {
    // Unlike `getTreeRemainDay`, this does not ask whether the tree is among the events. A tree at
    // exactly its highest level still counts.
    return getTreeRemainSecond() > 0 && m_info.treeLv <= m_info.treeMaxLv && m_info.treeGold >= 1;
}

} // namespace game
