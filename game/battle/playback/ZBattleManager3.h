/// The playback engine: shows the server's records one after another on the battle window, and sends the player's
/// choices. docs/battle.md explains the cycle.
#pragma once

#include "game/battle/playback/IBattleManager.h"
#include "game/battle/playback/Pace.h"
#include "game/battle/reward/ZBattleReward.h"
#include "game/foundation/dialogs/ZMessageBox.h"
#include "game/foundation/model/ZUserCard.h"
#include "game/foundation/tween/ZAnimaCommand.h"
#include "platform/actions/Actions.h"

#include <deque>
#include <set>

namespace game {

class ZBattleEffectHelper;
class ZBattleWindow;
class ZCardBattleCell;
class ZCardWaitCell;
class ZMagicCell;
class ZMagicFireCell;

/// It lives in the window's tree, so its clock stands still while anything covers the window.
class ZBattleManager3 : public Node,
                        public IBattleManager,
                        public Listener,
                        public ZAnimaDelegate,
                        public ZCardTouchedDelegate,
                        public ZMessageDelegate,
                        public TweenDelegate,
                        public ZBattleRewardDelegate {
public:
    /// Joins the window's tree, which owns it from then on.
    ZBattleManager3(ZBattleWindow& window, BySide<BattleParty> parties, int battleId, int levelId);
    ~ZBattleManager3() override;

    // The clock, and the beginning and end of a battle (ZBattleManager3.cpp).

    /// Appends an array of records to those that are pending.
    void setBattleSeq(DataView records);
    /// Dresses the window. Does nothing unless the start record is the next one.
    void ready();
    void begin() override;
    void update(float dt) override;
    void cleanUp() override;
    /// The record that is being shown or comes next; null while the engine waits for the player or the server.
    const ZBattleSeq* peekSeq() const { return m_pending.empty() ? nullptr : &m_pending.front(); }

    bool isPause() const { return m_paused; }
    void setPause(bool paused) { m_paused = paused; }

    /// Leaves the battle.
    void onOK(ZMessageBox* box) override;
    void onBattleRewardEnd(ZBattleReward* /*sender*/) override { onOK(nullptr); }

    // The player (ZBattleManagerInput.cpp).

    void touchedEvent(ZUserCard* card, int tag) override;
    void pass() override;
    void setAutoBattle(bool on) override;
    bool isAutoBattle() const override { return m_automatic; }
    void onSpeedChange(int step, bool showTip) override;

    void onAnimaEnd(ZAnimaCommand* command) override;
    void updateTweenAction(float value, std::string_view key) override;

private:
    /// What follows a step of a record.
    enum class Flow {
        /// The usual: a finished record is dropped, and the pace decides when the next step comes.
        Tail,
        /// The same record, at once.
        Again,
        /// The same record, after the interval that stands.
        Hold,
    };
    /// What is to be done when a card has flown.
    enum Arrival { kNothing = 0, kLaneCardFell = 1, kWaitCardFell = 2, kUnchosen = 5, kLeftField = 6 };

    using Handler = Flow (ZBattleManager3::*)(const ZBattleSeq&);
    /// The looping animations on one card or grave, by buff key. Each has its buff type as its tag.
    using Buffs = std::map<int, Ref<Node>>;

    static constexpr float kWaitPitch = 60;
    static constexpr float kLanePitch = 73;
    static constexpr double kMoveSeconds = 0.15;
    /// From exactly 100 a bar's next change would start at 0.
    static constexpr float kFullBar = 99.99F;
    static constexpr int kFirstWatchedKind = 20;

    // ZBattleManager3.cpp

    /// Such a battle is none of the player's own: it brings no rewards, and no screen hears how it ended.
    bool isOnlyWatched() const { return m_kind >= kFirstWatchedKind; }
    void showHero(int side);
    void showMagics(int side);
    void handlerTopSeq();
    void restartClock();
    /// Ends the record without a pause after it: it had nothing to show, or has had its time.
    Flow goOn();
    void stopListening();

    // The table of handlers, rounds and the end (ZBattleManagerEvents.cpp).

    static Handler handlerFor(ZSeqType type);
    Flow onSilent(const ZBattleSeq&) { return goOn(); }
    Flow onCheckpoint(const ZBattleSeq& seq);
    Flow onStart(const ZBattleSeq& seq);
    Flow onEnd(const ZBattleSeq& seq);
    Flow onNewRound(const ZBattleSeq& seq);
    Flow onCountdown(const ZBattleSeq& seq);
    void setCountdown(ZCardWaitCell& cell, int rounds);
    float getMarkerAngle() const { return m_movingSide == kPlayerSide ? 180 : 0; }
    std::string describeOutcome(int winner) const;

    // The cells, and the rows and lanes that they stand in (ZBattleManagerLanes.cpp).

    /// Null for a card that is not there.
    ZCardBattleCell* laneCell(int cardId) const;
    ZCardWaitCell* waitCell(int cardId) const;
    ZCardWaitCell* graveCell(int cardId) const;
    Node* targetCardById(int cardId) const;
    DataView cardRecord(int cardId) const;
    void resetWaitCard(ZCardWaitCell& cell, int cardId);
    Ref<ZCardBattleCell> makeLaneCell(const ZCardWaitCell& original);
    /// Both return whether a card moved.
    bool tidyWaitingRow(int side);
    bool tidyLane(int side);
    /// The three return whether the lanes moved.
    bool scrollBattleCards(int firstInView);
    bool resetBattleStrickenOffset(const ZCardBattleCell& cell);
    bool resetBattleAttackOffset(const ZCardBattleCell& cell);

    // Cards that change their place (ZBattleManagerMoves.cpp).

    Flow onTidyWaitingRow(const ZBattleSeq& seq);
    Flow onTidyLanes(const ZBattleSeq& seq);
    Flow onDraw(const ZBattleSeq& seq);
    Flow onWaitToLane(const ZBattleSeq& seq);
    Flow onWaitToGrave(const ZBattleSeq& seq);
    Flow onLaneToGrave(const ZBattleSeq& seq);
    Flow onLaneToOut(const ZBattleSeq& seq);
    Flow onLeaveGrave(const ZBattleSeq& seq);
    void fly(Node& cell, Node* across, Node* destination, float x, Arrival arrival);
    void flyToWaitingRow(ZCardWaitCell& cell, int side);
    ZCardBattleCell& enterLane(const ZCardWaitCell& original, int side);
    Ref<ZCardBattleCell> takeFromLane(int cardId);
    void bury(ZCardBattleCell& fallen);

    // Blows, skills, buffs and the numbers that they change (ZBattleManagerCombat.cpp).

    /// The steps of a blow or skill: the actor is brought into view, `strike` shows it, and it has time to land.
    Flow stepStrike(const ZCardBattleCell* actor, const std::function<void()>& strike);
    /// The hero's icon or the grave that a record aims at; null for what is no side.
    Node* sideTarget(const ZBattleSeq& seq, std::string_view key) const;
    Flow onAttack(const ZBattleSeq& seq);
    Flow onSkillAtSide(const ZBattleSeq& seq);
    Flow onSkillAtCards(const ZBattleSeq& seq);
    Flow onHeroHp(const ZBattleSeq& seq);
    Flow onCardHp(const ZBattleSeq& seq);
    Flow onCardAttack(const ZBattleSeq& seq);
    Flow showEffect(const ZBattleSeq& seq, const std::vector<Node*>& targets);
    Flow onEffectOnCard(const ZBattleSeq& seq);
    Flow onEffectOnCards(const ZBattleSeq& seq);
    Flow onEffectOnSide(const ZBattleSeq& seq);
    Flow putBuff(const ZBattleSeq& seq, Buffs& buffs, Node& holder);
    Flow endBuff(const ZBattleSeq& seq, Buffs& buffs, const Node& bearer);
    Flow onBuffTrigger(const ZBattleSeq& seq);
    Flow onBuffOnCard(const ZBattleSeq& seq);
    Flow onBuffOffCard(const ZBattleSeq& seq);
    Flow onBuffsOffCard(const ZBattleSeq& seq);
    Flow onBuffOnGrave(const ZBattleSeq& seq);
    Flow onBuffOffGrave(const ZBattleSeq& seq);

    // Magics (ZBattleManagerMagic.cpp).

    Flow onMagic(const ZBattleSeq& seq);
    /// Returns whether it is the first cast.
    bool countCast(ZMagicCell& cell);
    void launchFire(const ZMagicCell& cell);
    void removeFire();
    void spendIfExhausted(ZMagicCell& cell);

    // ZBattleManagerInput.cpp

    bool isPlayersTurn() const { return !m_automatic && m_movingSide == kPlayerSide && m_pending.empty(); }
    bool mayEnd() const;
    void offerEnd();
    void enableButtons(bool enabled);
    void choose(ZCardWaitCell& cell);
    void unchoose(ZCardWaitCell& cell, ZCardBattleCell& laneCard);
    void showChoice();
    void jumpToEnd();
    void notifyBattleMessage(Object* payload);
    void restoreChoice(DataView sentCards);

    // The lessons of a first battle (ZBattleManagerGuides.cpp).

    void hideButtonsForFirstBattle();
    void guideAtStart();
    void guideAtDraw();
    void guideAtCheckpoint();
    void guideAtLaneEntry();
    void guideAtNewRound();
    void guideAtHeroHit();
    void guideAtDeath(Node& grave);
    void guideAtMagic(Node& cell);

    /// A card in flight can keep the engine for a moment longer than the window; `m_effects` is null by then.
    ZBattleWindow& m_window;
    /// Null once the battle has been left or its window removed.
    Ref<ZBattleEffectHelper> m_effects;
    BySide<BattleParty> m_parties;
    int m_battleId;
    int m_levelId;
    int m_kind = 0;
    bool m_hidesOpponentHp = false;
    /// From this round on an automatic battle can be cut short; -1 for never.
    int m_endRound = -1;

    std::deque<ZBattleSeq> m_pending;
    /// Unreadable ones too: it is the server's count.
    int m_receivedCount = 0;
    Pace m_pace;
    float m_elapsed = 0;
    float m_speed = 1;
    bool m_paused = false;
    bool m_automatic = false;
    int m_round = 1;
    int m_movingSide = kPlayerSide;
    /// Below 0 for a hero who has lost hit points.
    BySide<std::int64_t> m_heroChange{};

    std::map<int, Ref<ZCardBattleCell>> m_laneCells;
    std::map<int, Ref<ZCardWaitCell>> m_waitCells;
    std::map<int, Ref<ZCardWaitCell>> m_graveCells;
    /// The cards that are on their way to a grave.
    std::set<int> m_falling;
    /// In their order, with the cards that the player has only chosen.
    BySide<std::vector<Ref<ZCardBattleCell>>> m_lanes;
    /// The places taken; a death leaves a gap until the lane is tidied.
    BySide<int> m_laneCounts{};
    /// The first place in view.
    int m_laneOffset = 0;
    float m_laneStartX;
    std::vector<int> m_chosen;
    std::map<int, Buffs> m_cardBuffs;
    BySide<Buffs> m_graveBuffs;

    struct Charge {
        Ref<Node> glow;
        int casts = 0;
    };
    std::map<int, Ref<ZMagicCell>> m_magicCells;
    std::map<const ZMagicCell*, Charge> m_charges;
    Weak<ZMagicFireCell> m_fire;
    Point m_flightStart;
    Point m_flightEnd;
};

} // namespace game
