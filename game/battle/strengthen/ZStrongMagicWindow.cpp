/*
 * Adapts the strengthening panel to magics by supplying the cells, texts, skill line and detail
 * view that differ. Selection, requests and replies stay in the base class, which calls these
 * overrides.
 */
#include "game/battle/strengthen/ZStrongMagicWindow.h"

#include "game/battle/cards/DetailCells.h"
#include "game/battle/cards/ZMagicDetailInfo.h"
#include "game/battle/cards/ZMagicSelectCell.h"
#include "game/foundation/list/ZCellHelper.h"

namespace game {
namespace {

const Registered<ZStrongMagicWindow> kRegistered;

} // namespace

const ZStrongMagicWindow::Kind ZStrongMagicWindow::kMagics{
    .type = ZStrongType::Magic,
    .layout = "StrongMagic.ccbi",
    .notification = ZStrongRequest::kMagicStrengthened,
    .materialsParameter = "MagicMID",
    .countText = "ZSTR_N_UNIT_G",
    .noMainText = "ZSTR_SELCT_MMAGIC",
    .noMaterialText = "ZSTR_SELECT_SMAGIC",
};

Ref<ZTableViewCell> ZStrongMagicWindow::makeMainCell() {
    const auto cell = build<ZMagicDetailCell>();
    cell->setTouchedDelegate(this);
    return cell;
}

Ref<ZTableViewCell> ZStrongMagicWindow::makeMaterialCell() {
    const auto cell = ZCellHelper::popCell<ZMagicSelectCell>();
    cell->setTouchedDelegate(this);
    cell->setInSelected(true);
    return cell;
}

// A magic has at most one new skill to show, always in slot 0. Id 0 means none and hides from slot
// 0 on; a positive id hides from slot 1 on.
void ZStrongMagicWindow::showUnlockedSkills(DataView reply) {
    const int id = reply["NewSkill"].asInt();
    if (id > 0) {
        const ZSkill& skill = ZSkill::skills[id];
        // For a link skill the third argument is the skill it links to: id 12 linking to 40 passes
        // 12 and 40, while an ordinary 12 passes 12 twice.
        m_labels.showSkill(0, id, skill.kind == ZSkill::kLinkKind ? skill.linkedSkill : id);
    }
    m_labels.hideSkillsFrom(id == 0 ? 0 : 1);
}

void ZStrongMagicWindow::showDetail(ZUserObject& main) {
    ZMagicDetailInfo::show(dynamic_cast<ZUserMagic*>(&main));
}

} // namespace game
