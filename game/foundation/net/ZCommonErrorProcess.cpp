/*
 * Turns the server's result codes into message boxes, and the player's OK into the next step.
 * showPromptFor picks a prompt by code, and each prompt pairs a text with a static handler that
 * restarts the game, opens a screen or posts a request. AddEnergy reaches the same purchase
 * handler without any reply having failed. The handlers take no arguments, so whatever a prompt
 * tells the player is read from the bag before the box opens and is not passed on to the purchase.
 */
#include "game/foundation/net/ZCommonErrorProcess.h"

#include "game/foundation/Hooks.h"
#include "game/foundation/Screens.h"
#include "game/foundation/model/ZPlayer.h"
#include "game/foundation/net/ReplyStatus.h"
#include "game/foundation/net/TypedRequests.h"
#include "game/foundation/net/ZDataCenter.h"
#include "game/foundation/text/ZLocalString.h"
#include "platform/core/Singleton.h"

namespace game {
namespace {

/// With both buttons, or only OK.
enum class Buttons { Ok, Both };

void prompt(std::string_view message, Buttons buttons, void (*onOk)()) {
    hooks::showMessage(message, text("ZCOM_TIP_MSG"), buttons == Buttons::Both, make<CallAction>(onOk));
}

void tell(std::string_view message) {
    hooks::showMessage(message, {}, false, nullptr);
}

} // namespace

ZCommonErrorProcess* ZCommonErrorProcess::getInstance() {
    return &immortal<ZCommonErrorProcess>();
}

ZCommonErrorProcess::ZCommonErrorProcess() {
    onSuccess(ZCommonRequest::kEnergyBought, [] { tell(text("ZIAP_BUY_SUCCESS")); });
}

// False means that nothing was shown, and ZDataRequest::onDataReceived then falls back to a
// general error message. A new code with its own prompt needs a case here, or it gets that
// fallback.
bool ZCommonErrorProcess::showPromptFor(int code) {
    switch (code) {
    case result_code::kNeedLogin:
        showNeedLogin();
        return true;
    case result_code::kNeedGold:
        showNeedGold();
        return true;
    case result_code::kNeedEnergy:
        showNeedEnergy();
        return true;
    case result_code::kNeedVip:
        showNeedVip();
        return true;
    case result_code::kVipLevelLow:
        showVipLevelLow();
        return true;
    default:
        return false;
    }
}

void ZCommonErrorProcess::showNeedLogin() {
    prompt(text("ZSYS_NCON_RELOGIN"), Buttons::Ok, onNeedLogin);
}

void ZCommonErrorProcess::showNeedGold() {
    prompt(text("ZCOM_GOLD_LESS_TOBUY"), Buttons::Both, onNeedGold);
}

void ZCommonErrorProcess::showNeedEnergy() {
    const ZUserBag* bag = ZUserBag::getInstance();
    prompt(text("ZCOM_POWER_LESS_TOBUY", bag->getActPrice(), bag->getActNum()), Buttons::Both, onNeedEnergy);
}

void ZCommonErrorProcess::showNeedVip() {
    prompt(text("ZVIP_TRUN_TO_VIP"), Buttons::Both, onNeedVip);
}

// Differs from showNeedVip only in its text; OK leads to the same screen.
void ZCommonErrorProcess::showVipLevelLow() {
    prompt(text("ZVIP_NEED_LVUP"), Buttons::Both, onNeedVip);
}

void ZCommonErrorProcess::AddEnergy() {
    const ZUserBag* bag = ZUserBag::getInstance();
    // Widened to 64 bits before the subtraction, so it cannot overflow. With a maximum of 5 and 3
    // bought, 2 are left; a count above the maximum goes negative and is treated as none left.
    const std::int64_t purchasesLeft = std::int64_t{bag->getMaxActBuyNum()} - bag->getActBuyNum();
    // The purchase limit is tested before the energy level, so a player who has reached both is
    // told about the limit.
    if (purchasesLeft <= 0) {
        tell(text("ZCOM_POWER_BUY_MAX"));
    } else if (bag->getActive() >= bag->getMaxActive()) {
        tell(text("ZCOM_POWER_FULL"));
    } else {
        prompt(text("ZCOM_POWER_TIP_BUY", purchasesLeft, bag->getActPrice(), bag->getActNum()), Buttons::Both,
               onNeedEnergy);
    }
}

// Needs a current player. The change flag is only read here, so another call while it is still 1
// or more posts another request.
void ZCommonErrorProcess::updateCard(Object* extInfo) {
    if (ZPlayer::currPlayer()->getCardChange() >= 1) {
        ZDataCenter::post(ZCommonRequest::create(ZCommonType::UpdateCards, {}, extInfo));
    }
}

void ZCommonErrorProcess::updateMagic() {
    if (ZPlayer::currPlayer()->getMagicChange() >= 1) {
        ZDataCenter::post(ZCommonRequest::create(ZCommonType::UpdateMagics));
    }
}

void ZCommonErrorProcess::onNeedLogin() {
    hooks::restart();
}

void ZCommonErrorProcess::onNeedGold() {
    hooks::showPurchases();
}

void ZCommonErrorProcess::onNeedEnergy() {
    ZDataCenter::post(ZCommonRequest::create(ZCommonType::BuyEnergy));
}

void ZCommonErrorProcess::onNeedVip() {
    screens::openVip();
}

} // namespace game
