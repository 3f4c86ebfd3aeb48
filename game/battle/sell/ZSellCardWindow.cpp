/*
 * Sells several cards or magics at once and shows what the selection should bring. The cell type,
 * set before init, decides everything that differs between the two lists. An update of the bag
 * leads to reloadCandidates, which renews the candidates, prunes the selection and redraws with
 * the total. The OK button goes through a check for senior cards or magics to onSellOK, and the
 * reply to that post ends in showSale.
 */
#include "game/battle/sell/ZSellCardWindow.h"

#include "game/battle/BattleActions.h"
#include "game/battle/BattleScreens.h"
#include "game/foundation/Openers.h"
#include "game/foundation/net/TypedRequests.h"
#include "game/foundation/net/ZCommonErrorProcess.h"
#include "game/foundation/text/ZLocalString.h"
#include "game/foundation/ui/ZUIHelper.h"
#include "platform/text/Label.h"

namespace game {
namespace {

const Registered<ZSellCardWindow> kRegisteredForCards;

const screens::Opener kOpensCardSale(screens::CardSale, [](screens::Opening) {
    present<ZSellCardWindow>();
    ZCommonErrorProcess::getInstance()->updateCard();
});
const screens::Opener kOpensMagicSale(screens::MagicSale, [](screens::Opening) {
    present<ZSellMaigcWindow>();
    ZCommonErrorProcess::getInstance()->updateMagic();
});
const Registered<ZSellMaigcWindow> kRegisteredForMagics;

} // namespace

ZSellCardWindow::ZSellCardWindow() {
    onSuccess(BattleAction::Sell, &ZSellCardWindow::showSale);
}

void ZSellCardWindow::init() {
    ZStrongSelectSecond::init();
    // Of the header only the name stays, which shows the total.
    m_pFirstLevel->getParent()->setVisible(false);
    m_pFirstName->setPositionY(m_pFirstName->getParent()->getContentSize().height / 2);
    setSelectType(SelectType::Multiple);
    // Fruit cards are hidden until the player ticks the box. Magics have no such tick.
    setCheckExtType(listsMagics() ? ZCheckType::None : ZCheckType::ShowFruit);
    reloadCandidates();
}

void ZSellCardWindow::onPresented() {
    // Observes before it asks, so that the answer to refreshOwned finds the observer in place.
    observe(listsMagics() ? ZCommonRequest::kMagicsUpdated : ZCommonRequest::kCardsUpdated,
            &ZSellCardWindow::reloadCandidates);
    refreshOwned();
}

void ZSellCardWindow::reloadCandidates() {
    setListForSelectUIds(listsMagics() ? m_bag->getMagicsWithoutInGroup() : m_bag->getCardsWithoutInGroup());
    // Uids that have left the bag must go before resetUI, which adds up the price of what is
    // selected.
    std::erase_if(m_selection, [this](int uid) { return !findObject(uid); });
    resetUI(true);
}

void ZSellCardWindow::resetUI(bool) {
    // The list goes back to its start whatever the caller passes. The title is set after this call
    // because ZSelectWindow::resetUI writes its own.
    ZStrongSelectSecond::resetUI(true);
    m_pTitle->setString(text(listsMagics() ? "ZSTR_SELL_MAGIC" : "ZSTR_SELL_CARD"));
    resetFirstObjByExp();
}

int ZSellCardWindow::resetFirstObjByExp() {
    // The sum is kept in 64 bits, as many prices together can exceed an int. A sum of
    // 3,000,000,000 is shown as 2,147,483,647.
    std::int64_t sum = 0;
    for (const int uid : m_selection) {
        sum += getMoneyFromObj(uid, listsMagics());
    }
    const int total = static_cast<int>(std::min<std::int64_t>(sum, std::numeric_limits<int>::max()));
    m_pFirstName->setString(text("ZSTR_SELL_FOR_COIN", total));
    return total;
}

void ZSellCardWindow::onOKClick() {
    playButtonSound();
    if (m_selection.empty()) {
        return;
    }
    const auto checkSenior = listsMagics() ? &ZUIHelper::checkSeniorMagic : &ZUIHelper::checkSeniorCard;
    // Nothing is posted here. The sale starts when the callback runs.
    checkSenior(m_selection, this, [this] { onSellOK(); }, {});
}

void ZSellCardWindow::onSellOK() {
    // Both keys are sent each time, and the one for the other kind carries an empty list.
    post(BattleAction::Sell,
         {{"CardCID", listsMagics() ? Uids() : m_selection}, {"MagicMID", listsMagics() ? m_selection : Uids()}});
}

void ZSellCardWindow::showSale(DataView reply) {
    messageBox(text("ZSTR_SELL_SUCCESS_GOT_COIN", reply["Coin"].asInt()));
    // reloadCandidates drops only what the bag lacks, so sold uids that it still holds would stay
    // selected without this.
    m_selection.clear();
    reloadCandidates();
}

} // namespace game
