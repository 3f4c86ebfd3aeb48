/*
 * Plays a battle back from a queue of records. `setBattleSeq` fills the queue, `ready` sets up the
 * window from the start record, and `begin` starts the updates once the window is on screen. From
 * then on `update` counts scaled time and calls `handlerTopSeq`, which gives the front record to
 * the handler for its type and lets `m_pace` decide when the next step comes. `m_effects` doubles
 * as the sign that playback is alive: once it is null, no further record is handled.
 */
#include "game/battle/playback/ZBattleManager3.h"

#include "Classes/widgets/ZRichLabelTTF.h"
#include "game/battle/cards/ZMagicCell.h"
#include "game/battle/playback/ZBattleController.h"
#include "game/battle/playback/ZBattleEffectHelper.h"
#include "game/battle/playback/ZBattleWindow.h"
#include "game/foundation/list/ZCellHelper.h"
#include "game/foundation/manager/CrossDelegate.h"
#include "game/foundation/model/ZPlayer.h"
#include "game/foundation/net/TypedRequests.h"
#include "game/foundation/text/Numerals.h"
#include "platform/core/Log.h"
#include "platform/render/ProgressTimer.h"

#include <fmt/format.h>

namespace game {
namespace {

constexpr std::array kReplyTopics{ZBattleRequest::kAttacked, ZBattleRequest::kAutoPlayed, ZBattleRequest::kSkipped};
constexpr std::array kKindsWithHiddenHp{4, 13, 14, 15};
constexpr int kMagicSlots = 4;
constexpr float kFirstInterval = 0.3F;
constexpr Color kFullHealthColor{115, 204, 0};

} // namespace

ZBattleManager3::ZBattleManager3(ZBattleWindow& window, BySide<BattleParty> parties, int battleId, int levelId)
    : m_window(window),
      m_effects(make<ZBattleEffectHelper>(window)),
      m_parties(std::move(parties)),
      m_battleId(battleId),
      m_levelId(levelId),
      m_laneStartX(window.m_pCardBattle[kPlayerSide]->getPosition().x) {
    // As a child of the window's root, the manager is part of the window's node tree and goes with
    // it.
    window.getLayoutRoot()->addChild(this, std::numeric_limits<int>::max());
    // Named with its class because virtual dispatch does not reach a derived class from a
    // constructor. Step 0 takes up the stored speed.
    ZBattleManager3::onSpeedChange(0, false);
    for (const std::string_view topic : kReplyTopics) {
        observe(topic, &ZBattleManager3::notifyBattleMessage);
    }
}

ZBattleManager3::~ZBattleManager3() = default;

void ZBattleManager3::stopListening() {
    for (const std::string_view topic : kReplyTopics) {
        stopObserving(topic);
    }
}

void ZBattleManager3::cleanUp() {
    Node::cleanUp();
    stopListening();
    m_effects = nullptr;
}

void ZBattleManager3::setBattleSeq(DataView records) {
    // Records that arrive while others wait must not cut short the current interval. With an empty
    // queue `proceed` may have been left clear, and without the restart the new records would
    // never be played.
    if (m_pending.empty()) {
        restartClock();
    }
    // Counts what was received, not what was queued: of ten records with two unreadable, this adds
    // 10 and the queue grows by 8.
    m_receivedCount += static_cast<int>(records.size());
    for (const DataView record : records) {
        if (auto seq = parse2seq(record)) {
            m_pending.push_back(std::move(*seq));
        }
    }
}

void ZBattleManager3::restartClock() {
    m_elapsed = 0;
    m_pace = {kFirstInterval, true, 0};
}

void ZBattleManager3::ready() {
    const ZBattleSeq* start = peekSeq();
    if (!start || start->type != ZSeqType::Start) {
        return;
    }
    for (const int side : kSides) {
        showHero(side);
        showMagics(side);
    }

    const DataView rules = (*start)["B"];
    m_automatic = rules["M"].asInt() == 0;
    m_kind = rules["T"].asInt();
    m_endRound = rules["S"].asInt();
    m_hidesOpponentHp = std::ranges::count(kKindsWithHiddenHp, m_kind) > 0;
    // Must follow `showHero`, which has just written the real hit points into this label.
    if (m_hidesOpponentHp) {
        m_window.m_pHeroHp[kOpponentSide]->setString("????");
    }
    // The side comes unchecked from the record, so anything but 0 or 1 falls back to the player's.
    m_movingSide = isSide(start->side) ? start->side : kPlayerSide;
    // Clears `proceed`, which `setBattleSeq` had set; `begin` sets it again.
    m_pace = {};
    showNumber(*m_window.m_pRoundCount, m_round);
    m_window.m_pRoundTurn->setRotation(getMarkerAngle());
    enableButtons(!m_automatic);
}

void ZBattleManager3::showHero(int side) {
    const ZPlayer& hero = *m_parties[side].hero;
    showNumber(*m_window.m_pHeroLevel[side], hero.getLevel());
    m_window.m_pHeroName[side]->setString(hero.getName());
    // Both places take the same argument: 120 gives "120/120".
    m_window.m_pHeroHp[side]->setString(fmt::format("{0}/{0}", hero.getHP()));
    m_window.m_pHeroHpLine[side]->setColor(kFullHealthColor);
    m_window.m_pHeroHpLine[side]->setPercentage(kFullBar);
    m_window.m_pHeroIcon[side]->setTexture(ZUserBag::textureWithName(hero.getIcon()));
    m_window.m_pHeroExp[side]->setPercentage(ZPlayer::currPlayer()->getExpPercentage());
}

void ZBattleManager3::showMagics(int side) {
    for (int index = 0; index < kMagicSlots; ++index) {
        auto* slot = m_window.m_pMagics[side]->childAt<Sprite>(index);
        if (!ENGINE_CHECK(slot, "a magic slot is missing")) {
            return;
        }
        const DataView record = DataView(m_parties[side].magics).at(index);
        const ZMagic* magic = ZMagic::magics.find(record["T"].asInt(), record["L"].asInt());
        // A slot without a known magic is hidden, and the loop goes on to the next.
        slot->setVisible(magic != nullptr);
        if (!magic) {
            continue;
        }
        const auto cell = ZCellHelper::popCell<ZMagicCell>();
        cell->setLevel(record["L"].asInt());
        cell->setExp(record["E"].asInt());
        cell->setKeyMagic(magic);
        cell->setUserId(record["ID"].asInt());
        cell->resetUI();
        cell->setScale(0.5F);
        cell->setPosition({-3, -3});
        m_magicCells[cell->getUserId()] = cell;
        slot->setFrame(
            ZPlistManager::getInstance()->spriteFrameWithName(fmt::format("ingame_sutrabg{}.png", magic->race)));
        slot->addChild(cell);
    }
}

void ZBattleManager3::begin() {
    // A window that was destroyed during the loading may have emptied the bag's textures.
    for (const int side : kSides) {
        m_window.m_pHeroIcon[side]->setTexture(ZUserBag::textureWithName(m_parties[side].hero->getIcon()));
    }
    m_pace.interval = Pace::default_interval;
    m_pace.proceed = true;
    hideButtonsForFirstBattle();
    // No record is played before this, however long the window takes to appear.
    scheduleUpdate();
    CrossDelegate::disableIdelTimer(true);
    ZBattleController* controller = ZBattleController::getInstance();
    if (ZBattleDelegate* delegate = controller->getDelegate()) {
        // Told before the delegate is detached below, so even a watched battle announces its
        // beginning.
        delegate->onBattleBegin();
    }
    // A battle that is only watched has no outcome for its delegate.
    if (isOnlyWatched()) {
        controller->setDelegate(nullptr);
    }
}

void ZBattleManager3::update(float dt) {
    // At a speed of 2, an interval of 0.5 is over after 0.25 seconds of real time.
    m_elapsed += dt * m_speed;
    if (m_elapsed < m_pace.interval) {
        return;
    }
    m_elapsed = 0;
    if (m_pace.proceed && !m_paused) {
        // Cleared before the handler runs. `handlerTopSeq` sets it again only if there is a record
        // to handle.
        m_pace.proceed = false;
        handlerTopSeq();
    }
}

void ZBattleManager3::handlerTopSeq() {
    // Checked anew on each round, because a handler may end the battle and clear `m_effects`.
    while (m_effects && !m_pending.empty()) {
        const ZBattleSeq& top = m_pending.front();
        // Copied, since `top` is gone after the `pop_front` below, while the type is still needed
        // for the interval.
        const ZSeqType current = top.type;
        m_pace.proceed = true;
        const Flow flow = (this->*handlerFor(current))(top);
        // The record stays at the front, and neither the phase nor the interval is touched here.
        if (flow == Flow::Hold) {
            return;
        }
        if (flow == Flow::Again) {
            continue;
        }
        // A phase other than 0 means the record has more steps, so it stays in front and its
        // handler is called again.
        if (m_pace.phase == 0) {
            m_pending.pop_front();
        }
        if (m_paused) {
            m_pace.interval = Pace::default_interval;
            m_pace.proceed = true;
            return;
        }
        if (m_pending.empty()) {
            return;
        }
        m_pace.checkInterval(current, m_pending.front().type);
        // If `proceed` is still clear after the check, the loop takes the next step at once,
        // within the same frame.
        if (m_pace.proceed) {
            return;
        }
    }
}

// Ends a record without a wait: phase 0 lets it be removed, and the cleared `proceed` keeps the
// loop running unless `checkInterval` decides otherwise.
ZBattleManager3::Flow ZBattleManager3::goOn() {
    m_pace.phase = 0;
    m_pace.proceed = false;
    return Flow::Tail;
}

void ZBattleManager3::onOK(ZMessageBox*) {
    // Lets the end run only once: a second confirmation, or one after `cleanUp`, finds null and
    // returns.
    if (!std::exchange(m_effects, nullptr)) {
        return;
    }
    // Held because the next call drops the controller's reference, and the window is still used
    // until it has been dismissed.
    const Ref<ZBattleWindow> window = &m_window;
    auto* controller = ZBattleController::getInstance();
    // Else the window's removal would count as that of an abandoned battle.
    controller->setBattleWnd(nullptr);
    stopListening();
    CrossDelegate::disableIdelTimer(false);
    window->onExit();
    window->setEnableAnimaInOut(false);
    window->dismissRootLayer(Fade::Yes);
    // Comes after the dismissal, so the delegate is told when the battle window is already on its
    // way out.
    controller->restoreWindows();
}

} // namespace game
