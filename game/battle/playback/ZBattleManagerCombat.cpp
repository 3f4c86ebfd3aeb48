/*
 * Plays the records of blows, skills, effects, buffs and changed numbers on the battle window. A
 * handler looks up its cards or side afresh at each step, and where a record takes several steps,
 * `m_pace.phase` tells them apart. Blows and skills share `stepStrike`, effects share
 * `showEffect`, and buffs go through `putBuff` and `endBuff`, which keep the running animations in
 * `m_cardBuffs` and `m_graveBuffs`. A hero's hit points are tracked here as a change from the
 * maximum, a card's inside its cell.
 */
#include "Classes/widgets/ZRichLabelTTF.h"
#include "game/battle/cards/ZCardBattleCell.h"
#include "game/battle/playback/ZBattleEffectHelper.h"
#include "game/battle/playback/ZBattleManager3.h"
#include "game/battle/playback/ZBattleWindow.h"
#include "game/foundation/model/ZPlayer.h"
#include "game/foundation/text/ZLocalString.h"
#include "game/foundation/tween/GaugeActions.h"
#include "platform/core/Numbers.h"
#include "platform/render/ProgressTimer.h"

#include <fmt/format.h>

namespace game {
namespace {

constexpr float kCountSeconds = 0.3F;
constexpr float kBarColorSeconds = 0.35F;

// The values of `m_pace.phase` during a blow or skill, in the order in which `stepStrike` runs
// through them.
enum StrikePhase { kBringIntoView = 0, kStrike, kLinger, kFinish };

bool casterLunges(const ZSkill& skill) {
    return skill.casterEffect == "1";
}

// A skill for which this holds is dropped at once by its handler, without scrolling the lanes or
// spending time on it.
bool showsNothing(const ZSkill& skill) {
    return isNone(skill.casterEffect) && isNone(skill.targetAnimation);
}

// Widened before the sign is turned, because the negative of the smallest int does not fit an int.
int negated(int amount) {
    return toInt(-std::int64_t{amount});
}

// The extracted entry still holds its reference while the node leaves its parent. A key that is
// not in the map does nothing.
void removeBuff(std::map<int, Ref<Node>>& buffs, int key) {
    if (const auto entry = buffs.extract(key)) {
        entry.mapped()->removeFromParent();
    }
}

} // namespace

using Self = ZBattleManager3;

// The check comes first because the side is used as an index into the window's arrays. The
// record's type, not the key, decides between grave and hero icon.
Node* ZBattleManager3::sideTarget(const ZBattleSeq& seq, std::string_view key) const {
    const int side = seq[key].asInt();
    if (!isSide(side)) {
        return nullptr;
    }
    const bool atGrave = seq.type == ZSeqType::SkillAtGrave || seq.type == ZSeqType::EffectOnGrave;
    return atGrave ? m_window.m_pGrave[side] : m_window.m_pHeroIcon[side];
}

// The phase advances with every call, so a handler must call this once per step. If the lanes had
// to move, the interval is waited out before the strike; otherwise the strike follows at once. A
// null actor skips the scrolling.
Self::Flow ZBattleManager3::stepStrike(const ZCardBattleCell* actor, const std::function<void()>& strike) {
    switch (m_pace.phase++) {
    case kBringIntoView:
        return actor && resetBattleAttackOffset(*actor) ? Flow::Hold : Flow::Again;
    case kStrike:
        strike();
        return Flow::Tail;
    case kLinger:
        return Flow::Tail;
    default:
        return goOn();
    }
}

Self::Flow ZBattleManager3::onAttack(const ZBattleSeq& seq) {
    const bool atHero = seq.type == ZSeqType::AttackHero;
    ZCardBattleCell* attacker = laneCell(seq["A"].asInt());
    const Node* target = atHero ? sideTarget(seq, "H") : laneCell(seq["T"].asInt());
    if (!attacker || !target) {
        return goOn();
    }
    // Has to stand before `stepStrike`, which raises the phase. At this point the blow has been
    // shown and has had its time to land.
    if (atHero && m_pace.phase == kFinish) {
        guideAtHeroHit();
    }
    return stepStrike(attacker, [&] {
        m_effects->playBattleAttack(attacker, sideOfCard(attacker->getUserId()));
        m_effects->playSkillAnima("attack_a", target);
        m_effects->showSkillName(text("ZBAT_ATTACK"), attacker);
    });
}

Self::Flow ZBattleManager3::onSkillAtSide(const ZBattleSeq& seq) {
    ZCardBattleCell* caster = laneCell(seq["A"].asInt());
    const ZSkill& skill = ZSkill::skills[seq["S"].asInt()];
    const Node* target = sideTarget(seq, "T");
    if (!caster || !target || showsNothing(skill)) {
        return goOn();
    }
    return stepStrike(caster, [&] {
        if (casterLunges(skill)) {
            m_effects->playBattleFire(caster, sideOfCard(caster->getUserId()));
        }
        if (!isNone(skill.targetAnimation)) {
            m_effects->playSkillAnima(skill.targetAnimation, target);
        }
    });
}

// Caster and targets are looked up with `targetCardById`, but the scrolling needs a lane cell. For
// a caster without one, `stepStrike` gets null and leaves the lanes where they are.
Self::Flow ZBattleManager3::onSkillAtCards(const ZBattleSeq& seq) {
    const int casterId = seq["A"].asInt();
    const Node* caster = targetCardById(casterId);
    const ZSkill& skill = ZSkill::skills[seq["S"].asInt()];
    if (!caster || showsNothing(skill)) {
        return goOn();
    }
    return stepStrike(laneCell(casterId), [&] {
        if (casterLunges(skill)) {
            m_effects->playBattleFire(laneCell(casterId), sideOfCard(casterId));
        }
        for (const DataView target : seq["T"]) {
            m_effects->playSkillAnima(skill.targetAnimation, targetCardById(target.asInt()));
        }
        m_effects->showSkillName(skill.name, caster);
    });
}

// A positive `H` is a loss, a negative one a gain.
Self::Flow ZBattleManager3::onHeroHp(const ZBattleSeq& seq) {
    const int loss = seq["H"].asInt();
    if (!isSide(seq.side)) {
        return goOn();
    }
    if (loss == 0) {
        return Flow::Tail;
    }
    const int maximum = m_parties[seq.side].hero->getHP();
    // Only the shown value stops at 0; `m_heroChange` keeps the full sum. With a maximum of 300
    // and a change of -250, a loss of 80 takes the display from 50 to 0 and the change to -330. A
    // gain of 40 then shows 10, not 40.
    const auto hitPoints = [&] { return std::max(toInt(maximum + m_heroChange[seq.side]), 0); };
    const int before = hitPoints();
    m_heroChange[seq.side] -= loss;
    const int after = hitPoints();

    Label& label = *m_window.m_pHeroHp[seq.side];
    // With the opponent's hit points hidden, just the difference appears. It is taken from the
    // clamped values, so a loss of 80 from 50 shows as -50.
    if (seq.side == kOpponentSide && m_hidesOpponentHp) {
        m_effects->playNum(label, after - before, ZBattleNumber::typeOf(after - before));
    } else {
        // fmt fills in the maximum and leaves `%d` alone, so 300 gives "%d/300", a pattern with
        // room for the current number.
        m_effects->playDamageNum(label, before, after, fmt::format("%d/{}", maximum));
    }
    ProgressTimer* bar = m_window.m_pHeroHpLine[seq.side];
    bar->runAction(act::progressTo(kCountSeconds, std::min(percentOf(after, maximum), kFullBar)));
    bar->runAction(make<ZLineColorAction>(kBarColorSeconds));
    return Flow::Tail;
}

// Takes two steps: the first brings the card into view, the second changes its hit points. As in
// `onHeroHp`, a positive `H` is a loss.
Self::Flow ZBattleManager3::onCardHp(const ZBattleSeq& seq) {
    const int loss = seq["H"].asInt();
    ZCardBattleCell* cell = laneCell(seq["C"].asInt());
    if (loss == 0 || !cell) {
        return Flow::Tail;
    }
    // The phase is raised here so that the change below is applied once. If the lanes moved, there
    // is a pause before it; if not, it comes at once.
    if (m_pace.phase++ == kBringIntoView) {
        return resetBattleStrickenOffset(*cell) ? Flow::Tail : Flow::Again;
    }
    const int before = cell->getHp();
    cell->addHpGain(negated(loss));
    const int after = cell->getHp();
    if (loss > 0) {
        m_effects->playBattleShake(*cell);
    }
    Label& label = *cell->getLabelHP();
    // `A` merely chooses how the number is played; the amount is in `H`.
    if (seq["A"]) {
        m_effects->playAddNum(label, before, after, "%d");
    } else {
        m_effects->playDamageNum(label, before, after, "%d");
    }
    label.runAction(make<ZLabelColorAction>(kCountSeconds, before, after, cell->getOriginHp()));
    return goOn();
}

// Here `A` is the amount, again positive for a loss. The lanes are not scrolled for it, so one
// step is enough.
Self::Flow ZBattleManager3::onCardAttack(const ZBattleSeq& seq) {
    const int loss = seq["A"].asInt();
    ZCardBattleCell* cell = laneCell(seq["C"].asInt());
    if (loss == 0 || !cell) {
        return Flow::Tail;
    }
    const int before = cell->getAttackPower();
    cell->addAtkGain(negated(loss));
    const int after = cell->getAttackPower();
    Label& label = *cell->getLabelAttack();
    m_effects->playAddNum(label, before, after, "%d");
    label.runAction(make<ZLabelColorAction>(kCountSeconds, before, after, cell->getOriginAtkPower()));
    return Flow::Tail;
}

Self::Flow ZBattleManager3::showEffect(const ZBattleSeq& seq, const std::vector<Node*>& targets) {
    const ZSkill& skill = ZSkill::skills[seq["S"].asInt()];
    const int index = seq["I"].asInt();
    // The record picks one of the skill's effect animations by index. With two of them, 0 and 1
    // can play, while -1 or 2 ends the record with nothing shown.
    if (index < 0 || index >= std::ssize(skill.effectAnimations) || isNone(skill.effectAnimations[index])) {
        return goOn();
    }
    for (const Node* target : targets) {
        m_effects->showSkillName(skill.name, target);
        m_effects->playSkillAnima(skill.effectAnimations[index], target);
    }
    return Flow::Tail;
}

Self::Flow ZBattleManager3::onEffectOnCard(const ZBattleSeq& seq) {
    Node* target = targetCardById(seq["C"].asInt());
    return target ? showEffect(seq, {target}) : Flow::Tail;
}

Self::Flow ZBattleManager3::onEffectOnCards(const ZBattleSeq& seq) {
    std::vector<Node*> targets;
    for (const DataView target : seq["T"]) {
        targets.push_back(targetCardById(target.asInt()));
    }
    return targets.empty() ? Flow::Tail : showEffect(seq, targets);
}

Self::Flow ZBattleManager3::onEffectOnSide(const ZBattleSeq& seq) {
    Node* target = sideTarget(seq, seq.type == ZSeqType::EffectOnGrave ? "G" : "H");
    return target ? showEffect(seq, {target}) : goOn();
}

// `B` is the key under which the buff is later ended, `ID` its type. A second buff with the same
// key replaces the first, so its old loop has to go before the new one starts.
Self::Flow ZBattleManager3::putBuff(const ZBattleSeq& seq, Buffs& buffs, Node& holder) {
    const int key = seq["B"].asInt();
    const int type = seq["ID"].asInt();
    removeBuff(buffs, key);
    if (Node* animation = m_effects->playBuffAnima(ZBuff::buffs[type].loopAnimation, holder)) {
        // The record that ends a buff is read for its key alone, so `endBuff` gets the type back
        // from this tag. Without an animation no entry is made, and the ending record then passes
        // without a pause.
        animation->setTag(type);
        buffs[key] = animation;
    }
    return Flow::Tail;
}

Self::Flow ZBattleManager3::endBuff(const ZBattleSeq& seq, Buffs& buffs, const Node& bearer) {
    const auto found = buffs.find(seq["B"].asInt());
    if (found == buffs.end()) {
        return goOn();
    }
    // The tag must be read before `removeBuff` drops the entry that holds the node.
    if (const ZBuff& buff = ZBuff::buffs[found->second->getTag()]; !isNone(buff.endAnimation)) {
        m_effects->playSkillAnima(buff.endAnimation, &bearer);
    }
    removeBuff(buffs, found->first);
    return Flow::Tail;
}

// In this record `B` is the index into the buff table itself, not the key that `putBuff` and
// `endBuff` read under the same name.
Self::Flow ZBattleManager3::onBuffTrigger(const ZBattleSeq& seq) {
    const ZBuff& buff = ZBuff::buffs[seq["B"].asInt()];
    const ZCardBattleCell* cell = laneCell(seq["C"].asInt());
    if (!cell || isNone(buff.triggerAnimation)) {
        return goOn();
    }
    m_effects->playSkillAnima(buff.triggerAnimation, cell);
    return Flow::Tail;
}

// The loop goes on the cell's buff node, while `onBuffOffCard` plays the end animation on the cell
// itself. The card's map is created on first use.
Self::Flow ZBattleManager3::onBuffOnCard(const ZBattleSeq& seq) {
    const ZCardBattleCell* cell = laneCell(seq["C"].asInt());
    return cell ? putBuff(seq, m_cardBuffs[cell->getUserId()], *cell->getBuffNode()) : goOn();
}

Self::Flow ZBattleManager3::onBuffOffCard(const ZBattleSeq& seq) {
    const ZCardBattleCell* cell = laneCell(seq["C"].asInt());
    return cell ? endBuff(seq, m_cardBuffs[cell->getUserId()], *cell) : goOn();
}

// Takes off all the listed keys in one step and, unlike `endBuff`, plays no end animations.
Self::Flow ZBattleManager3::onBuffsOffCard(const ZBattleSeq& seq) {
    const ZCardBattleCell* cell = laneCell(seq["C"].asInt());
    if (!cell) {
        return goOn();
    }
    for (const DataView key : seq["BA"]) {
        removeBuff(m_cardBuffs[cell->getUserId()], key.asInt());
    }
    return Flow::Tail;
}

Self::Flow ZBattleManager3::onBuffOnGrave(const ZBattleSeq& seq) {
    const int side = seq["G"].asInt();
    return isSide(side) ? putBuff(seq, m_graveBuffs[side], *m_window.m_pGrave[side]) : goOn();
}

Self::Flow ZBattleManager3::onBuffOffGrave(const ZBattleSeq& seq) {
    const int side = seq["G"].asInt();
    return isSide(side) ? endBuff(seq, m_graveBuffs[side], *m_window.m_pGrave[side]) : goOn();
}

} // namespace game
