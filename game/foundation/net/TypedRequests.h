/// Requests that announce their reply a second time, under a name of their own that depends on their type.
#pragma once

#include "game/foundation/net/ZDataRequest.h"

#include <string_view>
#include <vector>

namespace game {

/// After its own notification, which a failed reply gets too, it hides the busy indicator, whoever showed it.
class ZNamedRequest : public ZDataRequest {
public:
    using ZDataRequest::ZDataRequest;

protected:
    /// Empty for a type that has none.
    virtual std::string_view getNotification() const = 0;
    void onReplyHandled() override;
    void announce();
};

template <class Type>
class ZTypedRequest : public ZNamedRequest {
public:
    Type getType() const { return m_type; }
    /// Changes the notification, but not the action.
    void setType(Type type) { m_type = type; }

protected:
    ZTypedRequest(Type type, ActionCode action, const Params& params) : ZNamedRequest(action, params), m_type(type) {}

private:
    Type m_type;
};

enum class ZBattleType { Start, Attack, Auto, Skip };

class ZBattleRequest : public ZTypedRequest<ZBattleType> {
public:
    static constexpr std::string_view kStarted = "ACTION_BATTLE_STAR_STR";
    static constexpr std::string_view kAttacked = "ACTION_BATTLE_ATTACK_STR";
    static constexpr std::string_view kAutoPlayed = "ACTION_BATTLE_AUTO_STR";
    static constexpr std::string_view kSkipped = "ACTION_BATTLE_SKIP_STR";

    ZBattleRequest(ZBattleType type, const Params& params);
    static ZBattleRequest* create(ZBattleType type, const Params& params = {});
    std::string_view getClass() const override { return "ZBattleRequest"; }

private:
    std::string_view getNotification() const override;
};

enum class ZConfigType { Group, Cards, Magics };

/// Makes a deck the current one, or saves its cards or magics.
class ZConfigRequest : public ZTypedRequest<ZConfigType> {
public:
    static constexpr std::string_view kGroupSelected = "ACTION_UPDATE_GROUP_STR";
    static constexpr std::string_view kCardsSaved = "ACTION_UPDATE_CARD_GROUP_STR";
    static constexpr std::string_view kMagicsSaved = "ACTION_UPDATE_MAGIC_GROUP_STR";

    ZConfigRequest(ZConfigType type, int groupId, const std::vector<int>& uids);
    static ZConfigRequest* create(ZConfigType type, int groupId, const std::vector<int>& uids = {});
    std::string_view getClass() const override { return "ZConfigRequest"; }

private:
    std::string_view getNotification() const override;
};

enum class ZCommonType { BuyEnergy = 1, UpdateCards, UpdateMagics };

/// The requests of `ZCommonErrorProcess`. Unlike the others it hides the busy indicator only if it showed it.
class ZCommonRequest : public ZTypedRequest<ZCommonType> {
public:
    using ZRequestType = ZCommonType;
    static constexpr std::string_view kEnergyBought = "ACTION_ADD_ACTIVE_COMMON";
    static constexpr std::string_view kCardsUpdated = "userCardInfoChange";
    static constexpr std::string_view kMagicsUpdated = "userMagicInfoChange";

    ZCommonRequest(ZRequestType type, const Params& params, Ref<Object> extInfo);
    static ZCommonRequest* create(ZRequestType type, const Params& params = {}, Object* extInfo = nullptr);

    /// Whatever the sender wants back with the reply.
    Object* getExtInfo() const { return m_extInfo; }
    void setExtInfo(Ref<Object> extInfo) { m_extInfo = std::move(extInfo); }

private:
    std::string_view getNotification() const override;
    void onReplyHandled() override { announce(); }

    Ref<Object> m_extInfo;
};

enum class ZHeavenType { List, Try, Reset };

class ZHeavenRequest : public ZTypedRequest<ZHeavenType> {
public:
    static constexpr std::string_view kListed = "ACTION_HEAVEN_LIST_STR";
    static constexpr std::string_view kTried = "ACTION_HEAVEN_TRY_STR";
    static constexpr std::string_view kReset = "ACTION_HEAVEN_RESET_STR";

    ZHeavenRequest(ZHeavenType type, const Params& params);
    static ZHeavenRequest* create(ZHeavenType type, const Params& params = {});

private:
    std::string_view getNotification() const override;
};

enum class ZLevelType { Sweep, Salary, BuyEnergy };

class ZLevelRequest : public ZTypedRequest<ZLevelType> {
public:
    using ZRequestType = ZLevelType;
    static constexpr std::string_view kSwept = "ACTION_WIPE_OUT_STR";
    static constexpr std::string_view kSalaryCollected = "ACTIONT_GET_SALARY_STR";
    static constexpr std::string_view kEnergyBought = "ACTION_ADD_ACTIVE_STR";

    ZLevelRequest(ZRequestType type, const Params& params);
    static ZLevelRequest* create(ZRequestType type, const Params& params = {});

private:
    std::string_view getNotification() const override;
};

enum class ZBuyType { Buy, Again, AddMoney, Newbie, ColosseumAgain };

/// A purchase of goods that is made for the guide's shop lesson is marked as such.
class ZMallRequest : public ZTypedRequest<ZBuyType> {
public:
    static constexpr std::string_view kBought = "ACTION_MALL_BUY_STR";
    static constexpr std::string_view kBoughtAgain = "ACTION_MALL_AGAIN_STR";
    static constexpr std::string_view kMoneyAdded = "ACTION_ADD_MONEY_STR";
    static constexpr std::string_view kNewbieBought = "ACTION_MALL_NEWBIE_STR";
    static constexpr std::string_view kColosseumDrawnAgain = "PVPROLLAGAIN";

    ZMallRequest(ZBuyType type, const Params& params);
    static ZMallRequest* create(ZBuyType type, const Params& params = {});

private:
    std::string_view getNotification() const override;
};

enum class ZStrongType { Card = 1, Magic };

/// Strengthens the card or magic `target` with others. All are given by uid.
class ZStrongRequest : public ZTypedRequest<ZStrongType> {
public:
    static constexpr std::string_view kCardStrengthened = "ACTION_STRONG_CARD_STR";
    static constexpr std::string_view kMagicStrengthened = "ACTION_STRONG_MAGIC_STR";

    ZStrongRequest(ZStrongType type, int target, const std::vector<int>& materials, bool preview);
    static ZStrongRequest* create(ZStrongType type, int target, const std::vector<int>& materials, bool preview);
    std::string_view getClass() const override { return "ZStrongRequest"; }

private:
    std::string_view getNotification() const override;
};

/// A temple request's type is its action.
using ZTempleType = ActionCode;

class ZTempleRequest : public ZTypedRequest<ZTempleType> {
public:
    static constexpr std::string_view kAnswered = "ACTION_TEMPLE_STR";

    ZTempleRequest(ZTempleType type, const Params& params) : ZTypedRequest(type, type, params) {}
    static ZTempleRequest* create(ZTempleType type, const Params& params = {});
    std::string_view getClass() const override { return "ZTempleRequest"; }

private:
    std::string_view getNotification() const override { return kAnswered; }
};

/// `ActionId::ChangeAccount` or `ActionId::ChangePassword`.
using ZUserInfoType = ActionId;

/// On success it hands the account's new name and key to the Java side, before its own notification.
class ZUserInfoRequest : public ZTypedRequest<ZUserInfoType> {
public:
    static constexpr std::string_view kAccountChanged = "ACTION_CHANGE_USERINFO_STR";
    static constexpr std::string_view kPasswordChanged = "ACTION_CHANGE_PASSWORD_STR";

    ZUserInfoRequest(ZUserInfoType type, const Params& params) : ZTypedRequest(type, type, params) {}
    static ZUserInfoRequest* create(ZUserInfoType type, const Params& params);

private:
    std::string_view getNotification() const override;
    void onReplyHandled() override;
};

} // namespace game
