/*
 * Carries cards between the waiting row, the lanes, the graves and the way out. A handler takes
 * the card from one map of cells, starts a flight with fly, and enters the card in the next map
 * either at once or when onAnimaEnd receives the flight's arrival flag. m_falling holds the ids of
 * cards on their way to a grave, so that nothing takes them out before they land. A handler that
 * finds no card or has nothing to animate goes straight on.
 */
#include "game/battle/cards/ZCardBattleCell.h"
#include "game/battle/cards/ZCardWaitCell.h"
#include "game/battle/playback/ZBattleEffectHelper.h"
#include "game/battle/playback/ZBattleManager3.h"
#include "game/battle/playback/ZBattleWindow.h"
#include "game/foundation/list/ZCellHelper.h"
#include "game/foundation/tween/Commands.h"

namespace game {
namespace {

/// Takes a lane card to the size of a small one.
constexpr Point kFallenScale{0.8266667F, 0.6372549F};

void showFallen(ZCardWaitCell& cell, bool fallen) {
    cell.setBlack(fallen);
    cell.getInfoNode()->setVisible(!fallen);
}

template <class Cell>
Ref<Cell> take(std::map<int, Ref<Cell>>& cells, int cardId) {
    // Moves the reference out of the map, so the card stays alive while the caller works on it; an
    // unknown id gives null.
    auto entry = cells.extract(cardId);
    return entry ? std::move(entry.mapped()) : nullptr;
}

} // namespace

using Self = ZBattleManager3;

void ZBattleManager3::fly(Node& cell, Node* across, Node* destination, float x, Arrival arrival) {
    ZAnimaCenter::play(make<ZMoveNodeCmd>(&cell, across, destination, Point{x, 0}, this, arrival, kMoveSeconds));
}

void ZBattleManager3::flyToWaitingRow(ZCardWaitCell& cell, int side) {
    Node* row = m_window.m_pCardWait[side];
    // Entered before it lands, so waitCell finds the card during its flight.
    m_waitCells[cell.getUserId()] = &cell;
    fly(cell, m_window.m_pToWaitMiddle[side], row, static_cast<float>(row->getChildCount()) * kWaitPitch, kNothing);
}

ZCardBattleCell& ZBattleManager3::enterLane(const ZCardWaitCell& original, int side) {
    const auto cell = makeLaneCell(original);
    m_effects->createRootAnimaOnCell(*cell);
    // Laid over the waiting card, in the same parent, so that the flight starts from there.
    cell->setPosition(original.getPosition());
    original.getParent()->addChild(cell);
    // Counted at departure: two cards that set off for an empty lane get places 0 and 1, though
    // neither has arrived.
    fly(*cell, this, m_window.m_pCardBattle[side], static_cast<float>(m_laneCounts[side]++) * kLanePitch, kNothing);
    m_laneCells[cell->getUserId()] = cell;
    m_lanes[side].push_back(cell);
    return *cell;
}

Ref<ZCardBattleCell> ZBattleManager3::takeFromLane(int cardId) {
    auto cell = take(m_laneCells, cardId);
    if (!cell) {
        return nullptr;
    }
    // Both lanes are searched, so the caller need not know the card's side.
    for (auto& lane : m_lanes) {
        std::erase_if(lane, [&](const auto& other) { return other.get() == cell.get(); });
    }
    // The buff animations go with the entry; otherwise the card would carry them along on its
    // flight.
    if (const auto buffs = m_cardBuffs.extract(cardId)) {
        for (const auto& [key, animation] : buffs.mapped()) {
            animation->removeFromParent();
        }
    }
    return cell;
}

Self::Flow ZBattleManager3::onTidyWaitingRow(const ZBattleSeq& seq) {
    return isSide(seq.side) && tidyWaitingRow(seq.side) ? Flow::Tail : goOn();
}

Self::Flow ZBattleManager3::onTidyLanes(const ZBattleSeq&) {
    // Two separate calls, because joining them with || would leave the opponent's lane untidied
    // whenever the player's moved.
    const bool playerMoved = tidyLane(kPlayerSide);
    const bool opponentMoved = tidyLane(kOpponentSide);
    return playerMoved || opponentMoved ? Flow::Tail : goOn();
}

Self::Flow ZBattleManager3::onDraw(const ZBattleSeq& seq) {
    const int cardId = seq["C"].asInt();
    // A card without a record cannot be shown, and one already waiting must not get a second cell.
    if (!cardRecord(cardId) || waitCell(cardId)) {
        return goOn();
    }
    const auto cell = ZCellHelper::popCell<ZCardWaitCell>();
    m_window.m_pCardBorn[m_movingSide]->addChild(cell);
    resetWaitCard(*cell, cardId);
    flyToWaitingRow(*cell, m_movingSide);
    tidyWaitingRow(m_movingSide);
    guideAtDraw();
    return Flow::Tail;
}

Self::Flow ZBattleManager3::onWaitToLane(const ZBattleSeq& seq) {
    const int cardId = seq["C"].asInt();
    bool flew = false;
    if (const auto waiting = take(m_waitCells, cardId)) {
        // A card the player chose already has its lane card, which is taken over without a new
        // flight. Any other gets one from enterLane.
        if (auto* chosen = dynamic_cast<ZCardBattleCell*>(waiting->getAssociate())) {
            m_laneCells[cardId] = chosen;
            m_effects->createRootAnimaOnCell(*chosen);
        } else {
            enterLane(*waiting, m_movingSide);
            flew = true;
        }
        // Last, since enterLane reads the position and the parent of the waiting card.
        waiting->removeFromParent();
    }
    tidyLane(m_movingSide);
    guideAtLaneEntry();
    return flew ? Flow::Tail : goOn();
}

Self::Flow ZBattleManager3::onWaitToGrave(const ZBattleSeq& seq) {
    const int cardId = seq["C"].asInt();
    const auto cell = take(m_waitCells, cardId);
    if (!cell) {
        return goOn();
    }
    const int side = sideOfCard(cardId);
    m_graveCells[cardId] = cell;
    // The card is listed in the grave before it lands, so this mark is what keeps onLeaveGrave
    // from taking it too soon.
    m_falling.insert(cardId);
    cell->getBuffNode()->removeAllChildren();
    fly(*cell, m_window.m_pToDeadMiddle[side], m_window.m_pGrave[side], 0, kWaitCardFell);
    return Flow::Tail;
}

Self::Flow ZBattleManager3::onLaneToGrave(const ZBattleSeq& seq) {
    const int cardId = seq["C"].asInt();
    const auto cell = takeFromLane(cardId);
    if (!cell) {
        return goOn();
    }
    const int side = sideOfCard(cardId);
    m_falling.insert(cardId);
    // Shrinks in the same time as the flight takes, so the card has the small size when bury swaps
    // it for a small cell.
    ZAnimaCenter::play(
        make<ZTransformCmd>(cell->getRootChild(), kFallenScale, ZTransformCmd::Scale, nullptr, 0, kMoveSeconds));
    fly(*cell, m_window.m_pToDeadMiddle[side], m_window.m_pGrave[side], 0, kLaneCardFell);
    return Flow::Tail;
}

Self::Flow ZBattleManager3::onLaneToOut(const ZBattleSeq& seq) {
    const int cardId = seq["C"].asInt();
    const auto cell = takeFromLane(cardId);
    if (!cell) {
        return goOn();
    }
    const int side = sideOfCard(cardId);
    // No map receives the card again; kLeftField removes it when it arrives.
    fly(*cell, m_window.m_pToDeadMiddle[side], m_window.m_pCardBorn[side], 0, kLeftField);
    return Flow::Tail;
}

Self::Flow ZBattleManager3::onLeaveGrave(const ZBattleSeq& seq) {
    const int cardId = seq["C"].asInt();
    // After a slow frame the clock can be ahead of the card.
    if (m_falling.contains(cardId)) {
        // A falling lane card is not in m_graveCells yet, so going on would skip the record and
        // leave the card in the grave.
        return Flow::Hold;
    }
    const auto cell = take(m_graveCells, cardId);
    if (!cell) {
        return goOn();
    }
    const int side = sideOfCard(cardId);
    showFallen(*cell, false);
    if (seq.type == ZSeqType::GraveToOut) {
        fly(*cell, m_window.m_pToDeadMiddle[side], m_window.m_pCardBorn[side], 0, kLeftField);
        return Flow::Tail;
    }
    // Level, values and features are read from the record again, in place of those the card fell
    // with.
    resetWaitCard(*cell, cardId);
    if (seq.type == ZSeqType::GraveToWait) {
        flyToWaitingRow(*cell, side);
    } else {
        const int tag = m_laneCounts[side] + 1;
        enterLane(*cell, side).setTag(tag);
        cell->removeFromParent();
    }
    return Flow::Tail;
}

void ZBattleManager3::onAnimaEnd(ZAnimaCommand* command) {
    if (!m_effects) {
        return;
    }
    Node* cell = command->getTarget();
    switch (command->getFlag()) {
    case kLaneCardFell:
        // The cast rests on the flag: onLaneToGrave flies a lane card under this one, and
        // onWaitToGrave a waiting card under the next.
        bury(static_cast<ZCardBattleCell&>(*cell));
        break;
    case kWaitCardFell: {
        auto& fallen = static_cast<ZCardWaitCell&>(*cell);
        m_falling.erase(fallen.getUserId());
        showFallen(fallen, true);
        fallen.setTouchedDelegate(this);
        break;
    }
    case kUnchosen:
        cell->removeFromParent();
        // After the removal, because tidyLane counts the lane's children.
        tidyLane(m_movingSide);
        break;
    case kLeftField:
        cell->removeFromParent();
        break;
    default:
        break;
    }
}

void ZBattleManager3::bury(ZCardBattleCell& fallen) {
    const int cardId = fallen.getUserId();
    Node& grave = *m_window.m_pGrave[sideOfCard(cardId)];
    const auto cell = ZCellHelper::popCell<ZCardWaitCell>();
    cell->setInBattle(true);
    // The small cell is filled while the lane card is still there; after removeFromParent below,
    // nothing touches the lane card again.
    cell->setUserCard(&fallen);
    cell->resetUI(true);
    showFallen(*cell, true);
    // From here onLeaveGrave may take the card, whose new cell enters m_graveCells next.
    m_falling.erase(cardId);
    m_graveCells[cardId] = cell;
    fallen.removeFromParent();
    grave.addChild(cell);
    guideAtDeath(grave);
}

} // namespace game
