/*
 * Plays a magic as a run of phases, with onMagic entered again for the next one and m_pace.phase
 * remembering where it stands. The first cast sends a picture flying from the magic's cell to the
 * middle of the window; later casts go straight to the effect on the targets. m_fire points to
 * that picture between phases, and m_charges counts casts until the magic is spent and its cell
 * turns black.
 */
#include "game/battle/cards/ZCardBattleCell.h"
#include "game/battle/cards/ZMagicCell.h"
#include "game/battle/cards/ZMagicFireCell.h"
#include "game/battle/playback/ZBattleEffectHelper.h"
#include "game/battle/playback/ZBattleManager3.h"
#include "game/battle/playback/ZBattleWindow.h"

#include <cmath>
#include <numbers>

namespace game {
namespace {

enum MagicPhase { kCast = 0, kFly, kDisplay, kVanish, kHit, kFinish };

constexpr int kFireZ = 10000;
constexpr float kFlightSeconds = 0.5F;
/// The picture at the size of its slot.
constexpr float kStartScale = 5.F / 18;

} // namespace

ZBattleManager3::Flow ZBattleManager3::onMagic(const ZBattleSeq& seq) {
    const auto found = m_magicCells.find(seq["A"].asInt());
    // "T" names a side when the magic hits a hero, and a list of card ids otherwise.
    const Node* hero = seq.type == ZSeqType::MagicAtHero ? sideTarget(seq, "T") : nullptr;
    if (found == m_magicCells.end() || (seq.type == ZSeqType::MagicAtHero && !hero)) {
        return goOn();
    }
    ZMagicCell& cell = *found->second;
    const ZMagic& magic = cell.record();
    const ZSkill& skill = ZSkill::skills[magic.skill];

    // The phase is advanced before its case runs, so kCast can overwrite it with kHit and have the
    // effect play at once.
    switch (m_pace.phase++) {
    case kCast:
        // countCast stands first because it must count the cast even when there is no flight to
        // show.
        if (!countCast(cell) || isNone(magic.flightAnimation)) {
            m_pace.phase = kHit;
            return Flow::Again;
        }
        launchFire(cell);
        break;
    case kFly:
        runAction(act::tween(kFlightSeconds, "move", 0, 1));
        break;
    case kDisplay:
        // The flight may have left the picture tilted; it is shown upright.
        m_fire->getRootAnima()->setRotation(0);
        m_effects->playMagicAnima(magic.flightAnimation, *m_fire->getRootAnima());
        m_fire->showName(magic, skill);
        break;
    case kVanish:
        removeFire();
        break;
    case kHit:
        m_effects->showSkillName(skill.name, &cell);
        if (isNone(skill.targetAnimation)) {
            m_pace.proceed = false;
        } else if (hero) {
            m_effects->playSkillAnima(skill.targetAnimation, hero);
        } else {
            for (const DataView target : seq["T"]) {
                m_effects->playSkillAnima(skill.targetAnimation, laneCell(target.asInt()));
            }
        }
        break;
    default:
        spendIfExhausted(cell);
        guideAtMagic(cell);
        return goOn();
    }
    return Flow::Tail;
}

bool ZBattleManager3::countCast(ZMagicCell& cell) {
    // A magic not seen before gets a fresh entry with no casts, which is what starts the glow.
    Charge& charge = m_charges[&cell];
    if (charge.casts == 0) {
        charge.glow = m_effects->playMagicEffect(cell.record().race, cell);
    }
    return ++charge.casts == 1;
}

void ZBattleManager3::launchFire(const ZMagicCell& cell) {
    const auto fire = build<ZMagicFireCell>();
    addChild(fire, kFireZ);
    m_fire = fire.get();
    m_effects->playMagicAnima("fb_move", *fire->getRootAnima());
    fire->setMagicID(cell.record().id);
    fire->resetUI();

    m_flightStart = m_effects->centreOf(cell);
    m_flightEnd = m_effects->centreOf(*m_window.getLayoutRoot());
    updateTweenAction(0, {});
    const Point way = m_flightEnd - m_flightStart;
    // A vertical path would divide by zero and is given no tilt. A way of (100, 100) has slope 1
    // and a rotation of -45; using the slope keeps the tilt within 90 degrees either way.
    const float slope = way.x == 0 ? 0 : way.y / way.x;
    fire->getRootAnima()->setRotation(std::atan(slope) * -180 / std::numbers::pi_v<float>);
}

void ZBattleManager3::updateTweenAction(float value, std::string_view) {
    // The tween can still tick after jumpToEnd has removed the picture.
    if (!m_fire) {
        return;
    }
    const float progress = std::clamp(value, 0.F, 1.F);
    // The picture moves early and grows late: at progress 0.25 it is halfway there, since the root
    // is 0.5, but its scale is only about 0.32.
    const float growth = progress * progress;
    m_fire->getRootChild()->setPosition(m_flightStart + (m_flightEnd - m_flightStart) * std::sqrt(progress));
    m_fire->getRootChild()->setScale((1 - growth) * kStartScale + growth);
}

void ZBattleManager3::removeFire() {
    if (m_fire) {
        std::exchange(m_fire, nullptr)->removeFromParent();
    }
}

void ZBattleManager3::spendIfExhausted(ZMagicCell& cell) {
    // A copy, because the glow is still needed after the entry has been erased.
    const Charge charge = m_charges[&cell];
    if (charge.casts < cell.record().fireTimes) {
        return;
    }
    m_charges.erase(&cell);
    if (charge.glow) {
        charge.glow->removeFromParent();
    }
    cell.setBlack(true);
    cell.getInfoNode()->setVisible(false);
    if (auto* slot = dynamic_cast<ZGrayProtocol*>(cell.getParent())) {
        slot->setBlack(true);
    }
}

} // namespace game
