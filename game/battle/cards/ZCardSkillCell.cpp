/*
 * Fills a row of the detail panel from a `SkillRow`, which says whether it is a skill, an
 * awakening step or a spacer. `show` first undoes the layout of the previous row, then hands over
 * to `showSkill` or `showAwakening`. Both set the icon and texts first and end with `showLocked`,
 * which measures the finished name to place the lock.
 */
#include "game/battle/cards/ZCardSkillCell.h"

#include "Classes/widgets/ZRichLabelTTF.h"
#include "game/battle/cards/Faces.h"
#include "game/foundation/config/ZGameConfig.h"
#include "game/foundation/model/ZUserCard.h"
#include "game/foundation/text/ZLocalString.h"
#include "game/foundation/ui/Pictures.h"

#include <fmt/format.h>

namespace game {
namespace {

const Registered<ZCardSkillCell> kRegistered;

/// Lends its icon to the awakening steps that teach no skill.
constexpr int kAwakeningSkill = 104901;
// Counted from zero, so this is the third step. Its `effect` is read as a skill id, and it needs
// two materials where the other steps name one.
constexpr int kSkillTeachingStep = 2;

constexpr float kMaxNameWidth = 218;
constexpr float kLineHeight = 15;

constexpr Color kSkillColor{139, 222, 4};
constexpr Color kLockedSkillColor{146, 153, 158};
constexpr Color kStepColor{16, 195, 239};
constexpr Color kLockedStepColor{127, 133, 137};

} // namespace

ZCardSkillCell::ZCardSkillCell() {
    bind("m_pName", m_pName);
    bind("m_pInfo", m_pInfo);
    bindPicture(*this, "m_pIcon", m_pIcon);
    bind("m_pLock", m_pLock);
    load(kLayout);
    // This dereferences the label, so it has to follow the binding and the loading.
    letGrowDownwards(*m_pInfo);
}

void ZCardSkillCell::show(const ZUserCard& card, SkillRow row) {
    // `wrapLongName` may have fixed the name's width and moved the info down for an earlier row.
    // Both are put back here, or a short name would keep the layout of a long one.
    m_pName->setDimensions({0, 0});
    m_pInfo->getParent()->setPosition({0, 0});
    // The table shows every cell that is new to it, so it is the content that a spacer hides.
    getRootChild()->setVisible(row.kind != SkillRow::Kind::Spacer);
    if (row.kind == SkillRow::Kind::Skill) {
        showSkill(card, row.index);
    } else if (row.kind == SkillRow::Kind::Awakening) {
        showAwakening(card, row.index);
    }
}

void ZCardSkillCell::dropPicture() {
    m_pIcon->setTexture(nullptr);
}

void ZCardSkillCell::showSkill(const ZUserCard& card, int slot) {
    const CardSkill& entry = card.record().skills[slot];
    const ZSkill& skill = ZSkill::skills[entry.id];
    const int unlockLevel = unlockLevelOfSlot(slot);
    // The slot opens on the unlock level itself: with an unlock level of 10, a card at level 10
    // has the skill and one at level 9 does not.
    const bool locked = unlockLevel > card.getLevel();
    showPicture(*m_pIcon, ZUserCard::getSkillIcon(entry.id), false);
    m_pName->setString(locked ? text("ZCDI_SKILL_UNLOCK_INFO", entry.trigger, skill.name, unlockLevel)
                              : entry.trigger + skill.name);
    m_pInfo->setString(skill.description);
    showLocked(locked, kSkillColor, kLockedSkillColor);
}

void ZCardSkillCell::showAwakening(const ZUserCard& card, int step) {
    const CardFeature& feature = card.record().features[step];
    const auto& [first, second] = feature.materials;
    if (step == kSkillTeachingStep) {
        const ZSkill& skill = ZSkill::skills[feature.effect];
        showPicture(*m_pIcon, ZUserCard::getSkillIcon(feature.effect), false);
        m_pName->setString(text("ZAWK_NEED_2", feature.title, first.level, ZGameConfig::getItemName(first.id),
                                second.level, ZGameConfig::getItemName(second.id)));
        m_pInfo->setString(fmt::format("{}{}({})", feature.trigger, skill.name, skill.description));
        wrapLongName();
    } else {
        showPicture(*m_pIcon, ZUserCard::getSkillIcon(kAwakeningSkill), false);
        m_pName->setString(text("ZAWK_NEED_1", feature.title, first.level, ZGameConfig::getItemName(first.id)));
        m_pInfo->setString(feature.description);
    }
    // A zero in the user card's feature list marks the step as not yet gained.
    showLocked(card.getFeature()[step] == 0, kStepColor, kLockedStepColor);
}

// Has to run after the name is set and before `showLocked`, which uses the name's width. A name
// 300 wide is wrapped at 218, with the height left free. If it then stands 30 high, the info's
// parent moves down by 15. A name on one line, up to 15 high, moves nothing.
void ZCardSkillCell::wrapLongName() {
    if (m_pName->getContentSize().width > kMaxNameWidth) {
        m_pName->setDimensions({kMaxNameWidth, 0});
    }
    if (const float height = m_pName->getContentSize().height; height > kLineHeight) {
        m_pInfo->getParent()->setPosition({0, -height / 2});
    }
}

void ZCardSkillCell::showLocked(bool locked, Color openColor, Color lockedColor) {
    m_pIcon->setBlack(locked);
    m_pLock->setVisible(locked);
    m_pLock->setPositionX(m_pName->getContentSize().width + 2);
    m_pName->setColor(locked ? lockedColor : openColor);
    m_pInfo->setColor(locked ? lockedColor : colors::kWhite);
    for (ZRichLabelTTF* label : {m_pName, m_pInfo}) {
        // Without an offset the shadow lies right behind the letters, so the text of a locked row
        // looks flat.
        label->setShadow(colors::kBlack, locked ? Point{} : Point{1, -1}, 255);
    }
}

} // namespace game
