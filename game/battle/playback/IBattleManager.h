/// The playback engine as the battle window sees it.
#pragma once

#include "game/foundation/Prelude.h"
#include "platform/core/Weak.h"

namespace game {

class IBattleManager : public virtual Trackable {
public:
    /// The window is on screen.
    virtual void begin() = 0;
    virtual void pass() = 0;
    /// Goes on by `step` speed modes; 0 takes up the stored one.
    virtual void onSpeedChange(int step, bool showTip) = 0;
    /// Sends the chosen cards, and with `on` leaves the rest of the battle to the server.
    virtual void setAutoBattle(bool on) = 0;
    virtual bool isAutoBattle() const = 0;
};

} // namespace game
