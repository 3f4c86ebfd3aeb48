/*
 * Writes the figures of a strengthening preview into a layout's labels: count, cost, gained
 * experience, old and new values, and up to two skills. It serves layouts with and without attack
 * and hit points, and skips the pairs that are missing. The cost is stored nowhere but in its
 * label, from which getCost() reads it back.
 */
#include "game/battle/strengthen/PreviewLabels.h"

#include "game/battle/cards/Faces.h"
#include "game/battle/strengthen/ExpGauge.h"
#include "game/foundation/model/ZUserBag.h"
#include "game/foundation/text/Numerals.h"
#include "game/foundation/ui/ZUIHelper.h"
#include "game/foundation/widgets/ZRichSprite.h"
#include "platform/core/Numbers.h"
#include "platform/layout/LayoutOwner.h"
#include "platform/text/Label.h"

#include <fmt/format.h>

namespace game {

void PreviewLabels::bind(LayoutOwner& owner) {
    owner.bind("m_plbCount", m_plbCount);
    owner.bind("m_plbCost", m_plbCost);
    owner.bind("m_plbExp", m_plbExp);
    owner.bind("m_pArrowNode", m_pArrowNode);
    owner.bind("m_plbLvOri", m_level.oldValue);
    owner.bind("m_plbLvRet", m_level.newValue);
    // Optional, unlike the level's labels, which showPresent() uses without a null check.
    owner.bindOptional("m_plbAttOri", m_attack.oldValue);
    owner.bindOptional("m_plbAttRet", m_attack.newValue);
    owner.bindOptional("m_plbHpOri", m_hp.oldValue);
    owner.bindOptional("m_plbHpRet", m_hp.newValue);
    for (int slot = 0; slot < kSkillSlots; ++slot) {
        owner.bind(fmt::format("m_pSkillNode[{}]", slot), m_skills[slot].node);
        owner.bind(fmt::format("m_pSkillIcon[{}]", slot), m_skills[slot].icon);
        owner.bind(fmt::format("m_plbSkill[{}]", slot), m_skills[slot].name);
    }
}

void PreviewLabels::fitToScreen() {
    for (const SkillSlot& slot : m_skills) {
        ZUIHelper::adjustScale(slot.icon, 2);
    }
}

void PreviewLabels::Change::show(std::string_view before, std::string_view after) {
    // Writes both labels or neither, so a layout without the pair needs no check by the caller.
    if (oldValue && newValue) {
        oldValue->setString(before);
        newValue->setString(after);
    }
}

void PreviewLabels::clear() {
    for (Label* label : {m_plbCount, m_plbCost, m_plbExp}) {
        label->setString("");
    }
    for (Change* change : {&m_level, &m_attack, &m_hp}) {
        change->show("", "");
    }
    m_pArrowNode->setVisible(false);
    hideSkillsFrom(0);
}

void PreviewLabels::showNoGain() {
    // Must come first, since it would wipe the "+0" as well.
    clear();
    m_plbExp->setString("+0");
}

// Touches neither the new values nor the arrow; call clear() first if an earlier preview may still
// be shown.
void PreviewLabels::showPresent(const ZUserObject& object) {
    m_level.oldValue->setString(levelText(object.getLevel()));
    // The cast tells cards from magics, which have no such values to show.
    if (const auto* card = dynamic_cast<const ZUserCard*>(&object); card && m_attack.oldValue && m_hp.oldValue) {
        showNumber(*m_attack.oldValue, card->getAttackPower());
        showNumber(*m_hp.oldValue, card->getHp());
    }
}

void PreviewLabels::showReply(DataView reply, std::string_view countText) {
    m_pArrowNode->setVisible(true);
    m_plbCount->setString(countText);
    // The label's text is also the stored cost, so it has to stay a number that getCost() can
    // parse.
    m_plbCost->setString(reply["Coin"].asString());
    // Relies on the cost label set just above. A cost equal to the coins at hand is not short: 500
    // of 500 passes, 501 does not.
    ZUIHelper::markShort(m_plbCost, getCost() > ZUserBag::getInstance()->getCoin(), ZUIHelper::getColor(Palette::Lime));
    m_plbExp->setString("+" + reply["GainExp"].asString());
    m_level.show("Lv" + reply["OldLevel"].asString(), "Lv" + reply["NewLevel"].asString());
    m_attack.show(reply["OldAttack"].asString(), reply["NewAttack"].asString());
    m_hp.show(reply["OldHP"].asString(), reply["NewHP"].asString());
}

int PreviewLabels::getCost() const {
    return parseInt(m_plbCost->getString());
}

void PreviewLabels::showSkill(int slot, int skillId, int iconSkillId) {
    // Checks the range and throws for a slot outside 0 and 1.
    const SkillSlot& shown = m_skills.at(slot);
    // This id decides the name and whether the slot is seen at all; the icon's id only picks the
    // picture, so the two may differ.
    const ZSkill* skill = ZSkill::skills.find(skillId);
    shown.node->setVisible(skill != nullptr);
    if (skill) {
        showPicture(*shown.icon, ZUserCard::getSkillIcon(iconSkillId), false);
        shown.name->setString(skill->name);
    }
}

void PreviewLabels::hideSkillsFrom(int slot) {
    // Starting at 1 hides just the second slot, and starting at 2 does nothing. The start must not
    // be negative.
    for (; slot < kSkillSlots; ++slot) {
        m_skills[slot].node->setVisible(false);
    }
}

} // namespace game
