/*
 * Shows the player's VIP level, the gold still needed for the next one and a list of the levels
 * with their rewards. Opening the window posts ListRewards; the reply fills `m_claimed` and the
 * list. A click on a cell posts CollectReward, whose reply adds to `m_claimed`. Both replies go
 * through `resetUI`, which redraws the header and reloads the cells, so `m_claimed` has to be
 * changed before that.
 */
#include "game/shop/vip/ZVipMain.h"

#include "game/foundation/Openers.h"
#include "game/foundation/dialogs/ZSinaShareBox.h"
#include "game/foundation/manager/CrossDelegate.h"
#include "game/foundation/model/ZPlayer.h"
#include "game/foundation/model/ZUserBag.h"
#include "game/foundation/text/Numerals.h"
#include "game/shop/vip/VipActions.h"
#include "platform/core/Numbers.h"
#include "platform/render/ProgressTimer.h"
#include "platform/text/Label.h"

#include <algorithm>
#include <fmt/format.h>

namespace game {
namespace {

const Registered<ZVipMain> kRegistered;
const screens::Provider kOpensVip(screens::openVip, [] { present<ZVipMain>(); });

} // namespace

ZVipMain::ZVipMain() {
    bind("m_pCurrVip", m_pCurrVip);
    bind("m_pGoldDelta", m_pGoldDelta);
    bind("m_pCurrGold", m_pCurrGold);
    bind("m_pGoldPerc", m_pGoldPerc);
    bind("m_pMaxLevelDesc", m_pMaxLevelDesc);
    bind("m_pDeltaDesc", m_pDeltaDesc);
    bind("m_pVipPro", m_pVipPro);
    m_levels.bindTo(*this, "m_pCellTable");
    // Reads `m_claimed` at the moment a cell is filled, so a newly claimed level shows only after
    // a reload.
    m_levels.onFill([this](ZVipCell& cell, const ZVipConfig* level, int) {
        cell.setCellItem(level);
        cell.setHasReceive(getHasReceive(level->level) ? 1 : 0);
        cell.setDelegate(this);
        cell.resetUI();
    });
    on("onAddMoney", [] { CrossDelegate::ShowIAP(); });
    load("VipMain.ccbi", {"ui/vip960.plist"});
    onSuccess(VipAction::ListRewards, &ZVipMain::showLevels);
    onSuccess(VipAction::CollectReward, &ZVipMain::showClaimed);
}

void ZVipMain::init() {
    ZWindow::init();
    m_pVipPro->setBar({0, 0.5F}, {1, 0});
    m_pVipPro->setPercentage(0);
    for (Label* label : {m_pCurrVip, m_pCurrGold, m_pGoldPerc, m_pGoldDelta}) {
        label->setString("");
    }
    scheduleOnce("levels", 0, [] { post(VipAction::ListRewards); });
}

bool ZVipMain::getHasReceive(int level) const {
    return std::find(m_claimed.begin(), m_claimed.end(), level) != m_claimed.end();
}

void ZVipMain::showLevels(DataView reply) {
    std::vector<const ZVipConfig*> levels;
    // The list gets pointers into `vipList`, so that container must not reallocate or drop entries
    // while they are shown.
    for (const ZVipConfig& level : ZVipConfig::vipList) {
        levels.push_back(&level);
    }
    m_claimed = reply["VIPList"].asInts();
    m_levels.show(std::move(levels), false);
    resetUI(false);
}

void ZVipMain::showClaimed(DataView reply) {
    const int level = reply["VIP"].asInt();
    m_claimed.push_back(level);
    resetUI(false);
    if (const ZVipConfig* config = ZVipConfig::getConfig(level)) {
        ZSinaShareBox::share(config->giftItem.id);
    }
}

void ZVipMain::resetUI(bool rewind) {
    // Until a ListRewards reply has brought levels, the labels stay blank as `init` left them.
    if (m_levels.getItems().empty()) {
        return;
    }
    const int vip = ZPlayer::currPlayer()->getVIP();
    const int bought = ZUserBag::getInstance()->getBuyGold();
    m_pCurrVip->setString(fmt::format("VIP{}", vip));
    m_pCurrGold->setString(fmt::format("x{}", bought));
    // Null at the top level, or when the next level has no config; both show the full bar.
    const ZVipConfig* next = vip < ZVipConfig::maxVipLevel ? ZVipConfig::getConfig(vip + 1) : nullptr;
    if (next) {
        const int needed = next->goldNeeded;
        m_pMaxLevelDesc->setVisible(false);
        m_pDeltaDesc->setVisible(true);
        // Widened to 64 bits before subtracting, so the difference can't overflow an int: 500
        // needed and 200 bought shows 300.
        showNumber(*m_pGoldDelta, std::int64_t{needed} - bought);
        m_pVipPro->setPercentage(std::clamp(percentOf(bought, needed), 0.0F, 100.0F));
        m_pGoldPerc->setString(fmt::format("{}/{}", bought, needed));
    } else {
        m_pVipPro->setPercentage(100);
        m_pDeltaDesc->setVisible(false);
        m_pMaxLevelDesc->setVisible(true);
        m_pGoldPerc->setString("100/100");
    }
    m_levels.reload(rewind);
}

void ZVipMain::onCellRcvClick(ZVipCell* cell) {
    // The level isn't marked as claimed here; that waits for the successful reply in
    // `showClaimed`.
    if (const ZVipConfig* level = cell->getCellItem()) {
        post(VipAction::CollectReward, {{"VIP", level->level}});
    }
}

} // namespace game
