/// How long playback waits between two steps.
#pragma once

#include "game/battle/playback/BattleRecord.h"

namespace game {

struct Pace {
    static constexpr float default_interval = 0.5F;

    /// The seconds before the next step, at normal speed.
    float interval = default_interval;
    /// Set: the next step comes when the interval is over. Clear, after a step: it follows at once.
    bool proceed = false;
    /// The next step of a record that takes several; 0 between records.
    int phase = 0;

    /// Sets the interval after a step of `current`. In the middle of a record, `next` is that same record.
    void checkInterval(ZSeqType current, ZSeqType next);
};

} // namespace game
