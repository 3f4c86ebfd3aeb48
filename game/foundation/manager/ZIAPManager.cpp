/*
 * Keeps the list of products on sale and passes the news of the shop to its listeners. The list
 * arrives through `onDataReceived`; `buyItemByID` notes the chosen item and asks the Java side to
 * sell it, and the outcome returns through `onIAPPurchaseFinished` or `onIAPErrorWithCode`. The
 * chosen item ties these steps together and is forgotten after either outcome.
 */
#include "game/foundation/manager/ZIAPManager.h"

#include "Classes/data/Params.h"
#include "game/foundation/Screens.h"
#include "game/foundation/manager/AdvertiseDelegate.h"
#include "game/foundation/manager/CrossDelegate.h"
#include "game/foundation/model/ZUserBag.h"
#include "game/foundation/net/Action.h"
#include "game/foundation/net/ReplyStatus.h"
#include "game/foundation/text/ZLocalString.h"
#include "platform/core/Singleton.h"

#include <algorithm>
#include <fmt/format.h>

namespace game {

// The price is "Cost" alone: `discount` and `discountStr` come from "PresentCoin" and "Tip" and
// are not worked into it.
void ZIAPItem::initFromDic(DataView entry) {
    isPP = true;
    id = entry["ID"].asInt();
    key = entry["ItemKey"].asString();
    price = entry["Cost"].asDouble();
    count = entry["Coin"].asInt();
    discount = entry["PresentCoin"].asInt();
    localTitle = entry["Name"].asString();
    discountStr = entry["Tip"].asString();
    iapEnString = entry["EnDesc"].asString();
    iapCnString = entry["ZhDesc"].asString();
}

std::string ZIAPItem::getPriceStr() const {
    // Two decimals with the sign behind them: 5 gives "5.00$".
    return fmt::format("{:.2f}$", price);
}

ZIAPManager* ZIAPManager::getInstance() {
    return &immortal<ZIAPManager>();
}

// The chosen item and the listeners go too, so a purchase outcome that comes in afterwards finds
// neither.
void ZIAPManager::stop() {
    m_items.clear();
    m_currentItem = nullptr;
    m_listeners.clear();
}

void ZIAPManager::addDelegate(ZIAPDelegate* listener) {
    removeDelegate(nullptr); // drops the listeners that are gone
    // A listener that registers twice is kept once, and so hears each outcome once.
    if (std::find(m_listeners.begin(), m_listeners.end(), listener) == m_listeners.end()) {
        m_listeners.emplace_back(listener);
    }
}

void ZIAPManager::removeDelegate(ZIAPDelegate* listener) {
    std::erase(m_listeners, listener);
}

template <class Call>
void ZIAPManager::tellListeners(Call call) {
    // Walks over a copy, so a listener may add or remove listeners during its call. One that has
    // been destroyed in the meantime reads as null and is skipped, and `keepAlive` holds the
    // current one until its call returns.
    for (ZIAPDelegate* listener : std::vector(m_listeners)) {
        if (listener) {
            const auto alive = keepAlive(listener);
            call(*listener);
        }
    }
}

void ZIAPManager::buyItemByID(int id) {
    for (const auto& item : m_items) {
        if (item->id == id) {
            m_currentItem = item;
        }
    }
    ZAnalysisManager::LogEvent(AnalyticsEvent::PurchaseStarted, id);
    if (m_currentItem) {
        CrossDelegate::invokeCrossDelegate(JavaCommand::BuyProduct, Params{{"ID", id}});
    }
}

void ZIAPManager::showIAP() {
    screens::openPurchases();
}

void ZIAPManager::onDataReceived(int action, Dictionary* reply) {
    if (action != toInt(ActionId::ListProducts)) {
        return;
    }
    const auto status = ReplyStatus::parse(reply);
    m_isNotifyError = status.isError();
    if (status.isError()) {
        // Listeners get an error in place of a list here, and the products known so far are kept.
        onIAPErrorWithCode(status.code, text("ZIAP_GET_LIST_FAILD"));
        return;
    }
    const DataView products = DataView(reply)["IAP"].asArray();
    // Without an "IAP" array the old products stay, but the listeners are still told, with an
    // empty view.
    if (products) {
        m_items.clear();
        // The chosen item belonged to the list that has just been emptied.
        m_currentItem = nullptr;
        for (const DataView entry : products) {
            const auto& item = m_items.emplace_back(make<ZIAPItem>());
            item->initFromDic(entry);
            // Read after the item was added, so the numbering starts at 1: the first product gets
            // 1, the second 2.
            item->index = static_cast<int>(m_items.size());
        }
    }
    receiveIAPListFromAppleWithInvalidateProductArray(products);
}

void ZIAPManager::onIAPErrorWithCode(int code, std::string_view message) {
    tellListeners([&](ZIAPDelegate& listener) { listener.onIAPErrorWithCode(code, message); });
    m_currentItem = nullptr;
}

void ZIAPManager::onIAPPurchaseFinished(int code, std::string_view key) {
    // The outcome names only a key, so the id is taken from the chosen item. If there is none, the
    // log gets -1 and the bag is left alone.
    const int id = m_currentItem ? m_currentItem->id : -1;
    if (m_currentItem) {
        ZUserBag::getInstance()->AddIapItem(id);
    }
    // The bag comes first, so a listener that looks into it finds it up to date. The id was copied
    // above because the log needs it after the listeners have run.
    tellListeners([&](ZIAPDelegate& listener) { listener.onIAPPurchaseFinished(code, key); });
    ZAnalysisManager::LogEvent(code != 0 ? AnalyticsEvent::PurchaseFailed : AnalyticsEvent::PurchaseSucceeded, id);
    m_currentItem = nullptr;
}

void ZIAPManager::receiveIAPListFromAppleWithInvalidateProductArray(DataView products) {
    tellListeners(
        [&](ZIAPDelegate& listener) { listener.receiveIAPListFromAppleWithInvalidateProductArray(products); });
}

} // namespace game
