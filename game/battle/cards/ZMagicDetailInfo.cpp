/*
 * Fills and opens the shared magic panel. Both `show` overloads end in the one that takes a
 * `ZUserMagic`, which hands the magic and the delegate to the panel, redraws it and then presents
 * it. `resetUI` draws from the panel's own record, and button tags go through `report` to the
 * delegate, if there is one.
 */
#include "game/battle/cards/ZMagicDetailInfo.h"

#include "game/foundation/Openers.h"
#include "game/foundation/model/ZUserCard.h"
#include "game/foundation/text/ZLocalString.h"
#include "game/foundation/ui/Pictures.h"
#include "platform/core/Singleton.h"
#include "platform/text/Label.h"

namespace game {
namespace {

const Registered<ZMagicDetailInfo> kRegistered;

// Lets other screens open the panel by id through `screens::showMagicDetail`, without including
// this class. The magic is shown at level 0.
const screens::Provider kShowsMagicDetail(screens::showMagicDetail,
                                          [](int magicId) { ZMagicDetailInfo::show(magicId, 0); });

} // namespace

ZMagicDetailInfo::ZMagicDetailInfo()
    : DetailPanel({"m_pBtnConfigMagic", "ZMDI_ATTRIB", "ZMDI_CONFIG", LargeFace::kMagicNameX,
                   [] { screens::replaceWithMagicEditor(); }}) {
    bind("m_pFireCondition", m_pFireCondition);
    bind("m_pFireTimes", m_pFireTimes);
    bindPicture(*this, "m_pSkillIcon", m_pSkillIcon);
    bind("m_pSkillName", m_pSkillName);
    bind("m_pSkillInfo", m_pSkillInfo);
    loadPanel("MagicDetailInfo.ccbi");
    letGrowDownwards(*m_pFireCondition);
    letGrowDownwards(*m_pSkillInfo);
}

ZMagicDetailInfo* ZMagicDetailInfo::getInstance() {
    // The static reference keeps the panel alive while it has no parent, so one built on first use
    // serves every later opening.
    auto& instance = immortal<Ref<ZMagicDetailInfo>>();
    if (!instance) {
        instance = build<ZMagicDetailInfo>();
    }
    return instance;
}

void ZMagicDetailInfo::show(ZUserMagic* magic, ZMagicTouchedDelegate* delegate, bool, EDetailBtn button) {
    // A parent means that the panel is on screen, and a second opening must not change its
    // content. The null test comes first because the next one dereferences the magic.
    if (!magic || !magic->getKeyMagic() || getInstance()->getParent()) {
        return;
    }
    ZMagicDetailInfo& panel = *getInstance();
    // The magic has to be set before `resetUI`, which reads its record.
    panel.setUserMagic(magic);
    panel.setTouchedDelegate(delegate);
    panel.m_oriMagic = magic;
    panel.resetUI();
    panel.resetButton(button);
    panel.presentRootLayer(Fade::Yes);
}

void ZMagicDetailInfo::show(int magicId, int level, ZMagicTouchedDelegate* delegate, bool fullScreen,
                            EDetailBtn button) {
    show(ZUserMagicObject::create(magicId, level), delegate, fullScreen, button);
}

void ZMagicDetailInfo::resetUI(bool) {
    showSummary(*this);
    m_pFireCondition->setString(record().fireCondition);
    m_pFireTimes->setString(text("ZMDI_FIRE_TIMES", record().fireTimes));

    const ZSkill& own = ZSkill::skills[record().skill];
    // A link skill stands for another one, whose icon, name and description are shown instead. One
    // link is followed: if that skill is a link as well, it is shown as it is.
    const ZSkill& skill = own.kind == ZSkill::kLinkKind ? ZSkill::skills[own.linkedSkill] : own;
    showPicture(*m_pSkillIcon, ZUserCard::getSkillIcon(skill.id), false);
    m_pSkillName->setString(skill.name);
    m_pSkillInfo->setString(skill.description);
}

void ZMagicDetailInfo::report(int tag) {
    if (ZMagicTouchedDelegate* delegate = getTouchedDelegate()) {
        delegate->touchedEvent(this, tag);
    }
}

void ZMagicDetailInfo::dropPictures() {
    DetailPanel::dropPictures();
    m_pSkillIcon->setTexture(nullptr);
}

} // namespace game
