/// The products of the Java side's store, and the purchase under way. The server credits what is bought.
#pragma once

#include "Classes/app/ZObject.h"
#include "game/foundation/Prelude.h"
#include "platform/core/DataView.h"

#include <string>
#include <string_view>
#include <vector>

namespace game {

/// Is not owned, and need not remove itself before it goes.
class ZIAPDelegate : public virtual Trackable {
public:
    virtual void onIAPErrorWithCode(int /*code*/, std::string_view /*message*/) {}
    /// `key` is the store's key of the product.
    virtual void onIAPPurchaseFinished(int /*code*/, std::string_view /*key*/) {}
    /// A new list has come. `products` is that list as the store sent it, and may be absent.
    virtual void receiveIAPListFromAppleWithInvalidateProductArray(DataView /*products*/) {}
};

/// One product: an amount of gold for real money.
class ZIAPItem : public Object {
public:
    void initFromDic(DataView entry);
    /// "4.50$".
    std::string getPriceStr() const;

    /// The place in the list, from 1.
    int index = 0;
    int id = 0;
    std::string key;
    double price = 0;
    std::string priceSymbol = "￥";
    /// The gold that is bought, and the gold that comes with it as a gift.
    int count = 0;
    int discount = 0;
    std::string discountStr;
    std::string localTitle;
    std::string localDesc;
    /// The description in English and in Chinese.
    std::string iapEnString;
    std::string iapCnString;
    bool isPP = false;
};

/// As a `ZIAPDelegate` it takes the store's outcomes and passes them on to its listeners.
class ZIAPManager : public ZObject, public ZIAPDelegate {
public:
    static ZIAPManager* getInstance();

    /// The store itself is started by `CrossDelegate::StartIAP`.
    void start() {}
    /// Forgets the products, the purchase and the listeners.
    void stop();

    void addDelegate(ZIAPDelegate* listener);
    void removeDelegate(ZIAPDelegate* listener);

    const std::vector<Ref<ZIAPItem>>& getItems() const { return m_items; }
    /// Whether the last list failed.
    bool isNotifyError() const { return m_isNotifyError; }

    void buyItemByID(int id);
    void cancelBuy() { m_currentItem = nullptr; }
    bool isBuying() const { return m_currentItem != nullptr; }
    /// Opens the purchase window.
    void showIAP();

    /// Takes the product list, as `ActionId::ListProducts`.
    void onDataReceived(int action, Dictionary* reply) override;
    void onIAPErrorWithCode(int code, std::string_view message) override;
    void onIAPPurchaseFinished(int code, std::string_view key) override;
    void receiveIAPListFromAppleWithInvalidateProductArray(DataView products) override;

private:
    template <class Call>
    void tellListeners(Call call);

    std::vector<Weak<ZIAPDelegate>> m_listeners;
    std::vector<Ref<ZIAPItem>> m_items;
    Ref<ZIAPItem> m_currentItem;
    bool m_isNotifyError = false;
};

} // namespace game
