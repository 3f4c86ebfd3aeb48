/*
 * Builds requests whose type selects both the server action and the name under which the reply is
 * announced. The constructors compute the action and fill in the parameters; once a reply is
 * handled, `onReplyHandled` posts the name from `getNotification` with the request as payload.
 * Both mappings rest on the numeric values of the type enumerations, so these, the action ids and
 * the lists of names must change together.
 */
#include "game/foundation/net/TypedRequests.h"

#include "Classes/app/GameServices.h"
#include "game/foundation/Hooks.h"
#include "game/foundation/config/Lessons.h"
#include "platform/core/Notifications.h"

#include <initializer_list>

namespace game {
namespace {

// Adds the type's value to the first action of a consecutive block: `ZBattleType::Auto` is 2, so
// 401 + 2 gives 403, `BattleAuto`. Inserting or reordering enumerators would send a different
// operation.
template <class Type>
ActionCode offsetBy(ActionId first, Type type) {
    return ActionCode(toInt(first) + static_cast<int>(type));
}

/// The element of a list that is in the order of the type's values, or an empty one beyond it.
template <class Value, class Type>
Value select(Type type, std::initializer_list<Value> values, Type first = {}) {
    // `first` is the value that belongs to the list's first element: with `BuyEnergy` = 1,
    // `UpdateMagics` = 3 gives index 2. A type below `first` wraps round to a huge unsigned index
    // and so also yields the empty value.
    const auto index = static_cast<std::size_t>(type) - static_cast<std::size_t>(first);
    return index < values.size() ? values.begin()[index] : Value{};
}

ActionCode actionOf(ZBuyType type) {
    if (type == ZBuyType::AddMoney) {
        return ActionId::AddMoney;
    }
    // `Buy`, `Again` and `Newbie` share one action and differ only in the notification.
    return type == ZBuyType::ColosseumAgain ? ActionId::ColosseumDrawAgain : ActionId::BuyGoods;
}

bool isInShopLesson() {
    return hooks::isGuidePassed(lessons::kShop, 3) && !hooks::isGuidePassed(lessons::kShop, 5);
}

} // namespace

void ZNamedRequest::announce() {
    // An empty name, which `select` gives for a type beyond its list, posts nothing.
    if (const std::string_view name = getNotification(); !name.empty()) {
        notifications().post(name, this);
    }
}

void ZNamedRequest::onReplyHandled() {
    announce();
    hooks::stopBusy();
}

ZBattleRequest::ZBattleRequest(ZBattleType type, const Params& params)
    : ZTypedRequest(type, offsetBy(ActionId::BattleStart, type), params) {}

ZBattleRequest* ZBattleRequest::create(ZBattleType type, const Params& params) {
    return engine::create<ZBattleRequest>(type, params);
}

std::string_view ZBattleRequest::getNotification() const {
    return select(getType(), {kStarted, kAttacked, kAutoPlayed, kSkipped});
}

ZConfigRequest::ZConfigRequest(ZConfigType type, int groupId, const std::vector<int>& uids)
    : ZTypedRequest(type, offsetBy(ActionId::SelectDeck, type), {{"GroupID", groupId}}) {
    // For `Group` the uids are ignored and only the group id is sent. For the other two an empty
    // list is still set as a parameter.
    if (type == ZConfigType::Cards) {
        params().set("Cards", uids);
    } else if (type == ZConfigType::Magics) {
        params().set("Magics", uids);
    }
}

ZConfigRequest* ZConfigRequest::create(ZConfigType type, int groupId, const std::vector<int>& uids) {
    return engine::create<ZConfigRequest>(type, groupId, uids);
}

std::string_view ZConfigRequest::getNotification() const {
    return select(getType(), {kGroupSelected, kCardsSaved, kMagicsSaved});
}

// The actions are listed because their numbers, 504, 313 and 314, are not consecutive and cannot
// be reached by an offset. A type outside the list becomes `ActionId::None`.
ZCommonRequest::ZCommonRequest(ZRequestType type, const Params& params, Ref<Object> extInfo)
    : ZTypedRequest(
          type,
          select(type, {ActionId::BuyEnergy, ActionId::RefreshCards, ActionId::RefreshMagics}, ZRequestType::BuyEnergy),
          params),
      m_extInfo(std::move(extInfo)) {}

ZCommonRequest* ZCommonRequest::create(ZRequestType type, const Params& params, Object* extInfo) {
    return engine::create<ZCommonRequest>(type, params, extInfo);
}

std::string_view ZCommonRequest::getNotification() const {
    return select(getType(), {kEnergyBought, kCardsUpdated, kMagicsUpdated}, ZRequestType::BuyEnergy);
}

ZHeavenRequest::ZHeavenRequest(ZHeavenType type, const Params& params)
    : ZTypedRequest(type, offsetBy(ActionId::HeavenList, type), params) {}

ZHeavenRequest* ZHeavenRequest::create(ZHeavenType type, const Params& params) {
    return engine::create<ZHeavenRequest>(type, params);
}

std::string_view ZHeavenRequest::getNotification() const {
    return select(getType(), {kListed, kTried, kReset});
}

// The kinds follow `SweepStage` directly: `BuyEnergy` is 2, so 502 + 2 gives 504.
ZLevelRequest::ZLevelRequest(ZRequestType type, const Params& params)
    : ZTypedRequest(type, offsetBy(ActionId::SweepStage, type), params) {}

ZLevelRequest* ZLevelRequest::create(ZRequestType type, const Params& params) {
    return engine::create<ZLevelRequest>(type, params);
}

std::string_view ZLevelRequest::getNotification() const {
    return select(getType(), {kSwept, kSalaryCollected, kEnergyBought});
}

ZMallRequest::ZMallRequest(ZBuyType type, const Params& params) : ZTypedRequest(type, actionOf(type), params) {
    // Checked once, while the request is built: `AddMoney` and `ColosseumAgain` have actions of
    // their own and are never marked. The event is tracked here too, not when the request is sent.
    if (getCommondID() == ActionId::BuyGoods && isInShopLesson()) {
        // `this->` is needed because the constructor's parameter hides the method of the same
        // name.
        this->params().set("Newbie", "1");
        hooks::trackEvent(TrackEvent::GuidedPurchase);
    }
}

ZMallRequest* ZMallRequest::create(ZBuyType type, const Params& params) {
    return engine::create<ZMallRequest>(type, params);
}

std::string_view ZMallRequest::getNotification() const {
    return select(getType(), {kBought, kBoughtAgain, kMoneyAdded, kNewbieBought, kColosseumDrawnAgain});
}

// `ZStrongType` starts at 1, so a card gives 307 + 1 = 308 and a magic 309; `Strengthen` itself is
// only the base.
ZStrongRequest::ZStrongRequest(ZStrongType type, int target, const std::vector<int>& materials, bool preview)
    : ZTypedRequest(type, offsetBy(ActionId::Strengthen, type), {}) {
    // The type also decides the parameter names, for the target as well as for the materials.
    const bool isCard = type == ZStrongType::Card;
    params().set(isCard ? "ForceCID" : "ForceMID", target);
    params().set(isCard ? "CardCID" : "MagicMID", materials);
    params().set("Preview", preview ? 1 : 0);
}

ZStrongRequest* ZStrongRequest::create(ZStrongType type, int target, const std::vector<int>& materials, bool preview) {
    return engine::create<ZStrongRequest>(type, target, materials, preview);
}

std::string_view ZStrongRequest::getNotification() const {
    return getType() == ZStrongType::Card ? kCardStrengthened : kMagicStrengthened;
}

ZTempleRequest* ZTempleRequest::create(ZTempleType type, const Params& params) {
    return engine::create<ZTempleRequest>(type, params);
}

ZUserInfoRequest* ZUserInfoRequest::create(ZUserInfoType type, const Params& params) {
    return engine::create<ZUserInfoRequest>(type, params);
}

std::string_view ZUserInfoRequest::getNotification() const {
    // The type is the action id itself, so the list is counted from `ChangeAccount`: 666002 -
    // 666001 gives index 1, the password's name.
    return select(getType(), {kAccountChanged, kPasswordChanged}, ActionId::ChangeAccount);
}

// The account is updated before the base class announces the reply, so that listeners find the new
// name and key in place. A failed reply changes nothing but is still announced.
void ZUserInfoRequest::onReplyHandled() {
    const DataView newKey = getResult()["NewAuthKey"];
    if (!isNotifyError() && getType() == ActionId::ChangeAccount) {
        // Without a new key the old one stays valid: an empty one would lock the player out.
        const std::string key = newKey ? newKey.asString() : GameServices::getAuthKey();
        // The new name is the one that this request sent; it is not read from the reply.
        GameServices::changeUsername(getParam()["Name"].asString(), key);
    } else if (!isNotifyError() && getType() == ActionId::ChangePassword && newKey) {
        // The name stays and only the key changes, so without a new key there is nothing to do.
        GameServices::changeUsername(std::string(GameServices::getUsername()), newKey.asString());
    }
    ZTypedRequest::onReplyHandled();
}

} // namespace game
