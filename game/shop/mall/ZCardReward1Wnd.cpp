/*
 * Plays the opening effect for a single bought card and then shows the card's details. reveal
 * stores the card and starts the effect with this window as its delegate; onAnimationEnd stops it
 * and fills in the details. Buying again comes back through notifyBuyPackage, which starts the
 * same course with the new card.
 */
#include "game/shop/mall/ZCardReward1Wnd.h"

#include "game/common/shop/Purchase.h"
#include "game/common/shop/ShopCommonWindow.h"
#include "game/foundation/config/Lessons.h"
#include "game/foundation/dialogs/ZSinaShareBox.h"
#include "game/foundation/guide/GuideHooks.h"
#include "game/foundation/model/UserInfoReader.h"
#include "game/foundation/net/TypedRequests.h"
#include "game/foundation/window/DropContent.h"
#include "platform/controls/Button.h"
#include "platform/render/Sprite.h"

namespace game {
namespace {

const Registered<ZCardReward1Wnd> kRegistered;

} // namespace

ZCardReward1Wnd::ZCardReward1Wnd() : ZCardDetailInfo("") {
    m_funds.bind(*this);
    m_opening.bind(*this);
    // Uses the id given to setItemId, which therefore has to be set before the player can buy
    // again.
    on("onContinueTryClick", [this] { buyAgain(this, m_itemId); });
    // Skipping takes the same path as the effect's own end, so the guide and the share step are
    // not missed.
    on("onBtnSkipAnim", &ZCardReward1Wnd::onAnimationEnd);
    loadPanel("CardReward1.ccbi", {ShopCommonWindow::kSheet});
    onReply(ZMallRequest::kBoughtAgain, &ZCardReward1Wnd::notifyBuyPackage);
    observe(kUserInfoChanged, [this] { m_funds.show(); });
}

ZCardReward1Wnd::~ZCardReward1Wnd() {
    dropContent(*this);
}

void ZCardReward1Wnd::init() {
    ZCardDetailInfo::init();
    m_opening.init();
    m_pBtnAwake->setVisible(false);
    m_pBtnConfig->setVisible(false);
    m_pCommonBg->setVisible(false);
}

void ZCardReward1Wnd::reveal(int cardId) {
    m_cardId = cardId;
    m_opening.start({cardId}, this);
}

void ZCardReward1Wnd::resetUI(bool loadInBackground) {
    // No card has been revealed yet; the id starts at -1.
    if (m_cardId < 0) {
        return;
    }
    m_funds.show();
    setKeyCard(ZCard::cards.find(m_cardId));
    setLevel(0);
    ZCardDetailInfo::resetUI(loadInBackground);
}

void ZCardReward1Wnd::notifyBuyPackage(const Reply& reply) {
    if (!reply.isNotifyError()) {
        if (const ShopBuyResult result = ShopBuyResult::parse(reply.getResult()); !result.items.empty()) {
            // Only the first item is shown. On an error or an empty result the card on show stays
            // and is merely redrawn.
            reveal(result.items.front());
        }
    }
    resetUI();
}

void ZCardReward1Wnd::onAnimationEnd() {
    // Comes first because a skip arrives while the effect is still running.
    m_opening.stop();
    const auto goBack = [this](GuideScript& s) { s.chat(5).click(6, getBackButton()).remove(); };
    game::startGuide(this, {lessons::kShop, 5, isGuidePassed(lessons::kShop, 4), goBack});
    resetUI();
    ZSinaShareBox::onSendSinaShareCards(m_cardId, 0, 0, 0);
}

} // namespace game
