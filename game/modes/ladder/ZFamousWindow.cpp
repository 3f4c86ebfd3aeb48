/*
 * Asks the server for the famous players once the window is initialised and fills the list from
 * the reply. A tap on a row runs the cell's own card group handler, so the window keeps no
 * selection.
 */
#include "game/modes/ladder/ZFamousWindow.h"

#include "game/common/ladder/LadderActions.h"
#include "game/foundation/list/ZCellHelper.h"

namespace game {
namespace {

const Registered<ZFamousWindow> kRegistered;

} // namespace

ZFamousWindow::ZFamousWindow() {
    m_famous.bindTo(*this, "m_pFamousTable");
    m_famous.onMake([] { return ZCellHelper::popCell<ZLadderFamousCell>(); });
    m_famous.onFill([this](ZLadderFamousCell& cell, const _tLadderInfo& info, int index) {
        cell.setPos(ZLadderCell::posInList(index, static_cast<int>(m_famous.getItems().size())));
        cell.setLadderInfo(&info);
        cell.resetUI();
    });
    m_famous.onTap([](ZLadderFamousCell& cell, const _tLadderInfo&, int) { cell.onCardGroupClick(); });
    load("LadderFamous.ccbi");
    onSuccess(LadderAction::ListFamous, &ZFamousWindow::showFamous);
}

ZFamousWindow::~ZFamousWindow() {
    // The rows come from popCell, so they go back to the helper before the window dies.
    ZCellHelper::recycle(m_famous.getTable());
}

void ZFamousWindow::init() {
    ZWindow::init();
    post(LadderAction::ListFamous);
}

void ZFamousWindow::showFamous(DataView reply) {
    m_famous.show(parseEach<_tLadderInfo>(reply["LadderInfo"]));
}

} // namespace game
