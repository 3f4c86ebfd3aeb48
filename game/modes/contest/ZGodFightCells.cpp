/*
 * Draws an opponent, a top player and a buff from values that their owner sets beforehand. The
 * setters only store, so a change shows after resetUI. The cells keep no pointer to the contest
 * window: a tap on an opponent or a buff looks the window up and hands the choice over to it.
 */
#include "game/modes/contest/ZGodFightCells.h"

#include "game/foundation/config/ModeTables.h"
#include "game/foundation/manager/ZGameManager.h"
#include "game/foundation/model/ZPlayer.h"
#include "game/foundation/model/ZUserBag.h"
#include "game/foundation/text/ZLocalString.h"
#include "game/foundation/ui/Pictures.h"
#include "game/foundation/ui/ZUIHelper.h"
#include "game/foundation/widgets/ZRichSprite.h"
#include "game/foundation/window/ZRootScene.h"
#include "game/modes/contest/ZGodFightWindow.h"
#include "platform/controls/Button.h"
#include "platform/text/Label.h"

#include <fmt/format.h>

namespace game {
namespace {

const Registered<ZGodFightPlayerCell> kRegisteredPlayer;
const Registered<ZGodFightPlayerTopCell> kRegisteredTop;
const Registered<ZGodFightBuffCell> kRegisteredBuff;

constexpr std::string_view kSheet = "ui/ladder960.plist";

// Null when there is no scene or no contest window in it, so callers must test the result before
// use.
ZGodFightWindow* contestWindow() {
    ZRootScene* scene = ZRootScene::current();
    return scene ? scene->currentWindowByType<ZGodFightWindow>() : nullptr;
}

void showHeadOf(ZRichSprite* icon, int avatar) {
    icon->setTexture(ZUserBag::textureWithName(ZPlayer::getIcon(avatar)));
}

} // namespace

ZGodFightPlayerCell::ZGodFightPlayerCell() {
    bind("m_pNoNum", m_pNoNum);
    bind("m_pName", m_pName);
    bind("m_pIcon", m_pIcon);
    on("onCellClick", &ZGodFightPlayerCell::onCellClick);
    load("GodFightingPlayer_Cell.ccbi", {kSheet});
    ZUIHelper::adjustScale(m_pIcon, 1);
}

void ZGodFightPlayerCell::resetUI() {
    // Places count from 0 and are shown from 1: 0 gives "No.1" and -1 gives "--". The sum is made
    // in 64 bits so that the largest int does not overflow.
    m_pNoNum->setString(m_place < 0 ? "--" : fmt::format("No.{}", std::int64_t{m_place} + 1));
    showHeadOf(m_pIcon, m_avatar);
    m_pName->setString(m_name);
}

void ZGodFightPlayerCell::onCellClick() {
    ZWindow::playButtonSound();
    if (ZGodFightWindow* window = contestWindow()) {
        // The window learns which opponent was tapped from the cell's tag alone, so whoever places
        // the cell must set the tag.
        window->onFightToPlayer(getTag());
    }
}

ZGodFightPlayerTopCell::ZGodFightPlayerTopCell() {
    bind("m_pNoStr", m_pNoStr);
    bind("m_pName", m_pName);
    bind("m_pIcon", m_pIcon);
    // A tap on a top player is accepted and does nothing.
    on("onCellClick", [] {});
    load("GodFightingPlayerTopCell.ccbi", {kSheet});
    ZUIHelper::adjustScale(m_pIcon, 1);
}

void ZGodFightPlayerTopCell::resetUI() {
    showHeadOf(m_pIcon, m_avatar);
    m_pName->setString(m_name);
    m_pNoStr->setString(m_place);
}

ZGodFightBuffCell::ZGodFightBuffCell() {
    bind("m_pBuffInfo", m_pBuffInfo);
    bind("m_pBuffIcon", m_pBuffIcon);
    bind("m_pBtn", m_pBtn);
    on("onBuffClick", &ZGodFightBuffCell::onBuffClick);
    load("GodFightBuffCell.ccbi");
}

Ref<ZGodFightBuffCell> ZGodFightBuffCell::create() {
    return build<ZGodFightBuffCell>();
}

const ZWpBuff* ZGodFightBuffCell::getBuff() const {
    return ZWpBuff::getWpBuffById(m_buffId);
}

void ZGodFightBuffCell::resetUI() {
    // Id 0 leaves the view as it stands, while an unknown id blanks the text and the icon.
    if (m_buffId == 0) {
        return;
    }
    const ZWpBuff* buff = getBuff();
    // A buff of 20 percent reads "HP+20%", or has the attack word in place of "HP" when its type
    // is kAttackType.
    m_pBuffInfo->setString(
        buff ? fmt::format("{}+{}%", buff->type == ZWpBuff::kAttackType ? text("ZBAT_ATTACK") : "HP", buff->percent)
             : "");
    showFrame(*m_pBuffIcon, buff ? fmt::format("fanmai_icon{}_b.png", buff->race) : "");
}

void ZGodFightBuffCell::setButtonEnabled(bool enabled) {
    m_pBtn->setEnabled(enabled);
}

void ZGodFightBuffCell::onBuffClick() {
    ZGodFightWindow* window = contestWindow();
    // Once the count of buffs has reached its maximum, taps are ignored.
    if (window && window->getBuffs().num != window->getBuffs().max) {
        window->onBuffSelectCfg(this);
    }
}

} // namespace game
