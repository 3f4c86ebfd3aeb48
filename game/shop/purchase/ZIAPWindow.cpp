/*
 * Shows the store's products in six fixed package slots, with one special offer and the first
 * purchase reward beside them, and passes purchases to CrossDelegate. resetUI is the single place
 * that redraws it all: it copies the product list, splits it and fills the slots. Store callbacks
 * and the purchase notification lead back to it. What was already bought is read from ZUserBag,
 * and refreshPurchases asks the server for that state after a purchase or an error.
 */
#include "game/shop/purchase/ZIAPWindow.h"

#include "game/foundation/Openers.h"
#include "game/foundation/Screens.h"
#include "game/foundation/config/ZGameConfig.h"
#include "game/foundation/dialogs/ZMessageBox.h"
#include "game/foundation/list/ZHandBookCell.h"
#include "game/foundation/manager/CrossDelegate.h"
#include "game/foundation/model/UserInfoReader.h"
#include "game/foundation/model/ZUserBag.h"
#include "game/foundation/text/Numerals.h"
#include "game/foundation/text/ZLocalString.h"
#include "game/foundation/ui/Funds.h"
#include "game/foundation/ui/Glow.h"
#include "game/foundation/ui/Pictures.h"
#include "game/foundation/ui/ZUIHelper.h"
#include "game/shop/purchase/PurchaseActions.h"
#include "platform/controls/Button.h"
#include "platform/core/Numbers.h"
#include "platform/render/Sprite.h"
#include "platform/text/Label.h"

#include <algorithm>
#include <fmt/format.h>

namespace game {
namespace {

const Registered<ZIAPWindow> kRegistered;

const screens::Provider kOpensPurchases(screens::openPurchases, [] { present<ZIAPWindow>()->resetUI(); });

/// The places of a package node's children.
enum PackagePart { kIcon = 1, kGold = 2, kBonus = 3, kFirstMark = 5, kSecondMark = 6, kBuy = 7, kTitle = 8 };

constexpr float kErrorDelay = 0.1F;
constexpr float kMoneyIconSide = 20;
/// The ring is drawn for a larger button.
constexpr float kOfferGlowScale = 0.75F;

/// Asks for the purchase state without a busy indicator or an error box.
void refreshPurchases() {
    ZWindow::post(make<ZDataRequest>(PurchaseAction::RefreshPurchases, Params{}, false, false));
}

} // namespace

// With a null node the cell stays unbound, and setVisible and setItem then only store their
// values. Children are looked up by place and tested before use, so a package may lack some of
// them.
void IAPCell::initFromNode(Node* packageNode) {
    node = packageNode;
    bound = node != nullptr;
    if (!bound) {
        return;
    }
    icon = node->childAt<Sprite>(kIcon);
    gold = node->childAt<Label>(kGold);
    bonus = node->childAt<Label>(kBonus);
    firstMarks = {node->childAt(kFirstMark), node->childAt(kSecondMark)};
    buy = node->childAt<Button>(kBuy);
    title = node->childAt<Label>(kTitle);
    for (Label* label : {gold, bonus}) {
        if (label) {
            label->enableStroke({colors::kBlack, 1.0F});
        }
    }
    // Applies a visibility that was set before the node was bound.
    node->setVisible(visible);
}

void IAPCell::setVisible(bool shown) {
    visible = shown;
    if (bound) {
        node->setVisible(shown);
    }
}

void IAPCell::setItem(ZIAPItem* item) {
    // Stored before the early return, so that a null item also clears the product and the slot can
    // no longer be bought. The widgets keep their old content then, which is why the caller hides
    // the slot.
    product = item;
    if (!bound || !item) {
        return;
    }
    if (icon) {
        // The id is appended without padding: 3 gives gmjb_yuanbao003.png.
        showFrame(*icon, fmt::format("gmjb_yuanbao00{}.png", item->id));
    }
    if (gold) {
        showNumber(*gold, item->count);
    }
    if (bonus) {
        bonus->setString(fmt::format("+{}", item->discount));
        bonus->setVisible(item->discount > 0);
    }
    if (buy) {
        ZUIHelper::setButtonString(item->getPriceStr(), buy);
    }
    // The check takes no product, so the marks show or vanish on all packages together.
    const bool isFirst = !ZUserBag::getInstance()->CheckCommonHasBuy();
    for (Node* mark : firstMarks) {
        if (mark) {
            mark->setVisible(isFirst);
        }
    }
    if (title) {
        title->setString(item->localTitle);
    }
}

ZIAPWindow::ZIAPWindow() {
    bindByTag("m_pNodes", m_pNodes);
    m_funds.bind(*this, Presence::Required);
    bind("m_pExchange", m_pExchange);
    bind("m_pExchangePrice", m_pExchangePrice);
    bind("m_pExchangeCount", m_pExchangeCount);
    bind("m_pBtnHuangou", m_pBtnHuangou);
    bind("m_pRewardNode", m_pRewardNode);
    bind("m_pRCardNode", m_pRCardNode);
    bind("m_pRCardName", m_pRCardName);
    bind("m_pRMoneyIcon", m_pRMoneyIcon);
    bind("m_pRMoneyCount", m_pRMoneyCount);
    on("onBuyClick", &ZIAPWindow::onBuyClick);
    on("onHuanGouClick", &ZIAPWindow::onHuanGouClick);
    on("onRewardNodeClick", &ZIAPWindow::onRewardNodeClick);
    load("IAP.ccbi", {"ui/newshop960.plist", "ui/IAP960.plist"});
    observe(kUserInfoChanged, &ZIAPWindow::showFunds);
    observe(kPurchasesChanged, [this] { resetUI(); });
    // Paired with the removal in the destructor, so the registration lasts as long as the window.
    CrossDelegate::IAP_addDelegate(this);
}

ZIAPWindow::~ZIAPWindow() {
    CrossDelegate::IAP_removeDelegate(this);
}

void ZIAPWindow::init() {
    ZWindow::init();
    for (std::size_t i = 0; i < kPackages; ++i) {
        m_cells[i].initFromNode(m_pNodes[i]);
    }
    // The list is requested only if none is held yet. It is then drawn by
    // receiveIAPListFromAppleWithInvalidateProductArray.
    if (CrossDelegate::IAP_getItemArr().empty()) {
        CrossDelegate::StartIAP();
    }
    setGlow(m_pBtnHuangou, true, glow::kRound, glow::kNewTag, kOfferGlowScale);
    // showFirstReward uses this card without a test, so init must have run before resetUI is
    // called with products at hand.
    m_rewardCard = ZHandBookCell::create();
    m_rewardCard->setAnchor({0.5F, 0.5F});
    m_rewardCard->setPosition(m_pRCardNode->getContentSize().center());
    m_pRCardNode->addChild(m_rewardCard);
    m_pRewardNode->setVisible(false);
}

// Ids 3, 10 and 1 give the packages 1 and 3, in that order, and 10 as the special offer. Both
// results are cleared first, so that an offer missing from the new list does not linger.
void ZIAPWindow::initList() {
    m_products.clear();
    m_special = nullptr;
    for (const Ref<ZIAPItem>& item : CrossDelegate::IAP_getItemArr()) {
        if (item->id == kSpecialOffer) {
            m_special = item;
        } else {
            m_products.push_back(item);
        }
    }
    std::stable_sort(m_products.begin(), m_products.end(), [](const auto& a, const auto& b) { return a->id < b->id; });
}

void ZIAPWindow::showFunds() {
    m_funds.show();
}

void ZIAPWindow::resetUI(bool) {
    showFunds();
    initList();
    // Until products arrive, the slots and the offer are hidden and startAIV runs. The store
    // callbacks and onBackClick end it with stopAIV.
    if (m_products.empty()) {
        for (IAPCell& cell : m_cells) {
            cell.setVisible(false);
        }
        m_pExchange->setVisible(false);
        startAIV();
        return;
    }
    // Runs over the slots, not the products. Four products hide the last two slots and clear their
    // items; of eight, the two with the highest ids are not shown.
    for (std::size_t i = 0; i < kPackages; ++i) {
        const bool isOffered = i < m_products.size();
        m_cells[i].setVisible(isOffered);
        m_cells[i].setItem(isOffered ? m_products[i].get() : nullptr);
    }
    showSpecialOffer();
    showFirstReward();
}

void ZIAPWindow::showSpecialOffer() {
    // Once the bag reports this id as bought, the offer disappears.
    const bool isOffered = m_special && !ZUserBag::getInstance()->CheckIapHasBuy(m_special->id);
    m_pExchange->setVisible(isOffered);
    m_pBtnHuangou->setEnabled(isOffered);
    if (isOffered) {
        m_pExchangePrice->setString(m_special->getPriceStr());
        // The first number is the total, the second the plain count: 100 with a discount of 50
        // passes 150 and 100. The sum is formed in 64 bits so that it cannot overflow an int
        // before toInt.
        m_pExchangeCount->setString(
            text("ZCOM_N_GOLD", toInt(std::int64_t{m_special->count} + m_special->discount), m_special->count));
    }
}

void ZIAPWindow::showFirstReward() {
    const ZUserBag* bag = ZUserBag::getInstance();
    const std::vector<int>& reward = bag->getIapFirstReward();
    // The entries are the card's item id, the money's item id and its amount. A shorter list hides
    // the node, since all three are read below.
    const bool isWaiting = bag->getIapFirstGot() == 0 && reward.size() >= 3;
    m_pRewardNode->setVisible(isWaiting);
    if (!isWaiting) {
        return;
    }
    m_rewardCard->setInfo(reward[0], true, true);
    m_rewardCard->resetUI();
    m_pRCardName->setString(ZGameConfig::getItemName(reward[0]));
    showItemIcon(m_pRMoneyIcon, reward[1], kMoneyIconSide);
    showNumber(*m_pRMoneyCount, reward[2]);
}

void ZIAPWindow::onBuyClick(Node* sender) {
    // A tap during a running purchase is dropped, so no second one starts.
    if (CrossDelegate::IAP_isBuying()) {
        return;
    }
    for (const IAPCell& cell : m_cells) {
        // The button tells which slot was tapped. Hidden or emptied slots are passed over.
        if (cell.bound && cell.buy == sender && cell.visible && cell.product) {
            playButtonSound();
            CrossDelegate::IAP_buyItemByID(cell.product->id);
            return;
        }
    }
}

void ZIAPWindow::onHuanGouClick() {
    if (CrossDelegate::IAP_isBuying()) {
        return;
    }
    if (m_pBtnHuangou->isVisible() && m_special) {
        playButtonSound();
        CrossDelegate::IAP_buyItemByID(m_special->id);
    }
}

void ZIAPWindow::onRewardNodeClick() {
    const std::vector<int>& reward = ZUserBag::getInstance()->getIapFirstReward();
    if (m_pRewardNode->isVisible() && !reward.empty()) {
        playButtonSound();
        screens::showCardDetail(reward[0]);
    }
}

void ZIAPWindow::onBackClick() {
    stopAIV();
    CrossDelegate::IAP_cancelBuy();
    ZWindow::onBackClick();
}

void ZIAPWindow::receiveIAPListFromAppleWithInvalidateProductArray(DataView) {
    // Must come before resetUI, which calls startAIV again if the list is still empty. The
    // argument is ignored because initList reads the products from CrossDelegate.
    stopAIV();
    resetUI();
}

void ZIAPWindow::onIAPPurchaseFinished(int, std::string_view) {
    stopAIV();
    resetUI();
    // The redraw above uses the state known so far; this asks the server for the new one.
    refreshPurchases();
}

void ZIAPWindow::onIAPErrorWithCode(int, std::string_view message) {
    stopAIV();
    resetUI();
    // Copied into the member because the view need not outlive this call, while the box opens 0.1
    // seconds later.
    m_error = message;
    scheduleOnce("error", kErrorDelay, [this] { showError(); });
}

void ZIAPWindow::showError() {
    // The state is fetched after an error too, even if the message is empty and no box opens.
    refreshPurchases();
    if (!m_error.empty()) {
        ZMessageBox::show(m_error);
    }
}

} // namespace game
