/// The one way into a battle, and the way back to the screen that started it.
#pragma once

#include "game/foundation/Prelude.h"
#include "platform/core/DataView.h"

namespace game {

class ZBattleWindow;

/// A delegate that is gone by then is not told. That of a battle that is only watched (kinds from 20) hears only its
/// beginning.
class ZBattleDelegate : public virtual Trackable {
public:
    virtual void onBattleBegin() {}
    /// Comes after the restore stack was popped and before held-back message boxes show. The winner is 0 for the
    /// player and 1 for the opponent; either dictionary may be absent.
    virtual void onBattleEnded(int winnerSide, DataView rewards, DataView extra) = 0;
};

/// A caller sends no battle action while `isInBattle()`. With the reply it either pushes a restore record or passes
/// itself as the delegate, and starts the battle.
class ZBattleController {
public:
    static ZBattleController* getInstance();

    /// The reply holds "BattleID" and "Seq". Does nothing while a battle runs.
    void startBattleWithDelegate(DataView reply, bool bossMusic, ZBattleDelegate* delegate);
    void startBattle(DataView reply, bool bossMusic) { startBattleWithDelegate(reply, bossMusic, nullptr); }
    /// Ends the battle: the game's music, the restore stack, the delegate, the message boxes, the share offer.
    void restoreWindows();
    /// For a battle whose window was taken away, as by a restart: frees the game for the next one and tells nobody.
    void abandonBattle();

    bool isInBattle() const { return m_inBattle; }

    /// The campaign sets its stage before it starts the battle; 0 otherwise.
    int getLevelID() const { return m_levelId; }
    void setLevelID(int id) { m_levelId = id; }
    int getMusicID() const { return m_musicId; }

    ZBattleDelegate* getDelegate() const { return m_delegate; }
    void setDelegate(ZBattleDelegate* delegate) { m_delegate = delegate; }
    /// Null until the loading screen has built it.
    ZBattleWindow* getBattleWnd() const { return m_window; }
    void setBattleWnd(ZBattleWindow* window);

private:
    void forgetBattle();
    void leaveBattleMode();

    Ref<ZBattleWindow> m_window;
    Weak<ZBattleDelegate> m_delegate;
    int m_levelId = 0;
    int m_musicId = 0;
    bool m_inBattle = false;
    bool m_wasAutoRelease = false;
};

} // namespace game
