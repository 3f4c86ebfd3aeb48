/*
 * Finds cards by id, fills their cells from the battle records, and lines up and scrolls the rows.
 * The maps of cells answer lookups, while m_lanes keeps the order in which lane cards stand.
 * tidyLane tags lane cards with their places, and the scrolling methods read those tags, so a lane
 * has to be tidied before its tags can be relied on. The methods that move something return
 * whether they did, which tells the caller if there is an animation to wait for.
 */
#include "game/battle/cards/ZCardBattleCell.h"
#include "game/battle/cards/ZCardWaitCell.h"
#include "game/battle/playback/ZBattleManager3.h"
#include "game/battle/playback/ZBattleWindow.h"
#include "game/foundation/list/ZCellHelper.h"
#include "game/foundation/tween/Commands.h"
#include "game/foundation/tween/GaugeActions.h"
#include "platform/core/Numbers.h"
#include "platform/text/Label.h"

namespace game {
namespace {

constexpr int kCardsInView = 5;

template <class Cell>
Cell* findCell(const std::map<int, Ref<Cell>>& cells, int cardId) {
    const auto found = cells.find(cardId);
    return found == cells.end() ? nullptr : found->second.get();
}

/// Tags each cell with its place and sends it there. Returns whether one had to move.
template <class Cell>
bool lineUp(const std::vector<Ref<Cell>>& cells, float pitch, double seconds) {
    bool moved = false;
    int place = 0;
    for (const auto& cell : cells) {
        // Measured from where the cell is now: were the pitch 100, a cell at 300 that belongs in
        // place 2 would move by -100.
        const float distance = static_cast<float>(place) * pitch - cell->getPosition().x;
        cell->setTag(place++);
        if (toInt(distance) != 0) {
            ZAnimaCenter::play(
                make<ZTransformCmd>(cell, Point{distance, 0}, ZTransformCmd::MoveBy, nullptr, 0, seconds));
            moved = true;
        }
    }
    return moved;
}

void updateCardLabelColor(const TappableCard& cell) {
    constexpr float kAtOnce = 0.01F;
    const int hp = cell.getHp();
    const int attack = cell.getAttackPower();
    // Start and end value are the same, so the number stays and just its colour is set against the
    // original value.
    cell.getLabelHP()->runAction(make<ZLabelColorAction>(kAtOnce, hp, hp, cell.getOriginHp()));
    cell.getLabelAttack()->runAction(make<ZLabelColorAction>(kAtOnce, attack, attack, cell.getOriginAtkPower()));
}

} // namespace

ZCardBattleCell* ZBattleManager3::laneCell(int cardId) const {
    return findCell(m_laneCells, cardId);
}

ZCardWaitCell* ZBattleManager3::waitCell(int cardId) const {
    return findCell(m_waitCells, cardId);
}

ZCardWaitCell* ZBattleManager3::graveCell(int cardId) const {
    return findCell(m_graveCells, cardId);
}

Node* ZBattleManager3::targetCardById(int cardId) const {
    // A lane card that is falling has left m_laneCells and is not yet in m_graveCells, so the
    // result can be null.
    if (ZCardBattleCell* cell = laneCell(cardId)) {
        return cell;
    }
    ZCardWaitCell* fallen = graveCell(cardId);
    return fallen ? fallen : waitCell(cardId);
}

DataView ZBattleManager3::cardRecord(int cardId) const {
    for (const BattleParty& party : m_parties) {
        if (Object* record = findCell(party.cards, cardId)) {
            return record;
        }
    }
    return {};
}

void ZBattleManager3::resetWaitCard(ZCardWaitCell& cell, int cardId) {
    const DataView record = cardRecord(cardId);
    // "HI" decides for both values. With H 120 and HI 100 the card has a base of 100 and a gain of
    // 20; without HI, the current values are the bases and both gains are 0.
    const bool hasBases = record.has("HI");
    const int baseHp = record[hasBases ? "HI" : "H"].asInt();
    const int baseAttack = record[hasBases ? "AI" : "A"].asInt();

    cell.setBaseTouchPriority(m_window.getBaseTouchPriority());
    cell.setInBattle(true);
    cell.setUserId(cardId);
    cell.setKeyCard(ZCard::cards.find(record["T"].asInt()));
    cell.setLevel(record["L"].asInt());
    cell.setOriginHp(baseHp);
    cell.setOriginAtkPower(baseAttack);
    cell.setHpGain(toInt(std::int64_t{record["H"].asInt()} - baseHp));
    cell.setAtkGain(toInt(std::int64_t{record["A"].asInt()} - baseAttack));
    cell.setRound(record["W"].asInt());
    cell.setExp(record["E"].asInt());
    cell.setFeatureList(record["F"].asInts());
    cell.setTouchedDelegate(this);
    cell.resetUI(true);
    const int side = m_parties[kPlayerSide].cards.contains(cardId) ? kPlayerSide : kOpponentSide;
    // The card is not in the row yet, so the row's child count is the place it is about to take.
    cell.setTag(m_window.m_pCardWait[side]->getChildCount());
    updateCardLabelColor(cell);
}

Ref<ZCardBattleCell> ZBattleManager3::makeLaneCell(const ZCardWaitCell& original) {
    // The cell comes back without a parent; choose and enterLane attach it before it flies.
    auto cell = ZCellHelper::popCell<ZCardBattleCell>();
    cell->setBaseTouchPriority(m_window.getBaseTouchPriority());
    cell->setInBattle(true);
    cell->setUserCard(&original);
    cell->setTouchedDelegate(this);
    cell->resetUI(true);
    updateCardLabelColor(*cell);
    return cell;
}

bool ZBattleManager3::tidyWaitingRow(int side) {
    return lineUp(m_window.m_pCardWait[side]->getChildren(), kWaitPitch, kMoveSeconds);
}

bool ZBattleManager3::tidyLane(int side) {
    // Replaces the running count, which enterLane raises as cards set off, with the number of
    // cards really in the lane.
    m_laneCounts[side] = m_window.m_pCardBattle[side]->getChildCount();
    return lineUp(m_lanes[side], kLanePitch, kMoveSeconds);
}

bool ZBattleManager3::scrollBattleCards(int firstInView) {
    // Stores the new offset and compares the old one in a single step; an unchanged view plays
    // nothing.
    if (std::exchange(m_laneOffset, firstInView) == firstInView) {
        return false;
    }
    // To a place, not by a distance: at double speed a scroll can begin before the last one has ended.
    const float x = m_laneStartX - static_cast<float>(firstInView) * kLanePitch;
    for (Node* lane : m_window.m_pCardBattle) {
        ZAnimaCenter::play(make<ZTransformCmd>(lane, Point{x, lane->getPosition().y}, ZTransformCmd::MoveTo));
    }
    return true;
}

bool ZBattleManager3::resetBattleStrickenOffset(const ZCardBattleCell& cell) {
    const int place = cell.getTag();
    // Scrolls just far enough to bring the card into view. From offset 0, place 7 gives clamp(0,
    // 3, 7) = 3, so places 3 to 7 show; place 2 gives clamp(0, -2, 2) = 0 and nothing moves.
    return scrollBattleCards(std::clamp(m_laneOffset, place - (kCardsInView - 1), place));
}

bool ZBattleManager3::resetBattleAttackOffset(const ZCardBattleCell& cell) {
    const int place = cell.getTag();
    // Unlike the stricken card's case, this goes to one end of the lane: a card left of the view
    // brings back offset 0, and one right of it in a lane of nine gives 9 - 5 = 4.
    if (place < m_laneOffset) {
        return scrollBattleCards(0);
    }
    return place >= m_laneOffset + kCardsInView &&
           scrollBattleCards(std::max(m_laneCounts[sideOfCard(cell.getUserId())] - kCardsInView, 0));
}

} // namespace game
