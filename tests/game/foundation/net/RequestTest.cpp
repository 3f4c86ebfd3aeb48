/*
 * Posts requests through ZDataCenter against scripted replies and checks the round trip: what is
 * sent, when the model changes, who is told and which box appears. A good reply is written to the
 * model first and then announced; a failed one is announced first, then shown in a box, and leaves
 * the model as it was. The later tests cover the prompts for common errors, the typed requests and
 * the account data passed on to the Java side.
 */
#include "game/foundation/model/ZPlayer.h"
#include "game/foundation/net/TypedRequests.h"
#include "game/foundation/net/ZCommonErrorProcess.h"
#include "game/foundation/net/ZDataCenter.h"
#include "game/foundation/text/ZLanguage.h"
#include "game/foundation/text/ZLocalString.h"
#include "game/foundation/window/ZLoadingLayer2.h"
#include "tests/support/GameFixture.h"

#include <fmt/format.h>

namespace game {
namespace {

using testing::ElementsAre;

/// An action that no screen listens to.
constexpr auto kProbe = static_cast<ActionId>(9001);

class Request : public test::GameTest, public Listener {
protected:
    void SetUp() override { logIn(); }

    static bool isBusy() { return ZRootScene::current()->getBusyIndicator()->isVisible(); }

    // The reply is scripted before the request is posted, so that it is ready when the request
    // goes out; the wait then plays time for the answer to arrive.
    void exchange(std::string_view reply, bool showsError = true) {
        play(fmt::format("reply 9001 {}", reply));
        ZDataCenter::post(ZDataRequest::create(kProbe, {}, true, showsError));
        play("wait 0.2");
    }
};

TEST_F(Request, TheReplyChangesTheModelBeforeItIsAnnouncedAndThenLetsTheRequestGo) {
    // Each entry is taken inside the success handler and records the state at that moment: "7 3 x
    // false" means that the gold is already 7, the request still has its ID 3, and the busy
    // indicator is already hidden.
    std::vector<std::string> seen;
    onSuccess(kProbe, [&](ZDataRequest& reply) {
        seen.push_back(fmt::format("{} {} {} {}", ZUserBag::getInstance()->getGold(), reply.getParam()["ID"].asInt(),
                                   reply["Name"].asString(), isBusy()));
    });
    play(R"(hold 9001
            reply 9001 {"Name": "x", "UserInfo": {"WareHouseInfo": {"Gold": 7}}})");
    // Held weakly, so that the test itself does not keep the request alive: it must live while the
    // reply is held back and be gone once it has been announced.
    const Weak<ZDataRequest> request = ZDataRequest::create(kProbe, {{"ID", 3}});
    ZDataCenter::post(request);
    play(R"(wait 1
            expect sent 9001 exactly {"ID": 3})");
    EXPECT_TRUE(request && isBusy());

    play("release 9001\nwait 0.2");
    EXPECT_THAT(seen, ElementsAre("7 3 x false"));
    EXPECT_FALSE(request);
}

TEST_F(Request, AFailureIsAnnouncedBeforeItsBoxAndLeavesTheModelAlone) {
    std::vector<int> codes;
    // No box may be open yet when the handler runs, so a listener can act before the player sees
    // the error.
    onFailure(kProbe, [&](ZDataRequest& reply) {
        EXPECT_FALSE(ZRootScene::current()->currentWindowByType<ZMessageBox>());
        codes.push_back(reply.getErrorCode());
    });
    const int gold = ZUserBag::getInstance()->getGold();

    exchange("-");
    EXPECT_EQ(confirmBox(), ZLanguage::getError(100));
    // This reply carries Gold 7 next to its error code; the gold compared at the end shows that it
    // was not written.
    exchange(R"({"ACTION_COM": 30001, "UserInfo": {"WareHouseInfo": {"Gold": 7}}})");
    EXPECT_EQ(confirmBox(), ZLanguage::getError(30001));
    // ExtraInfo takes the place of the code's own text and is shown as it stands: the %n in it
    // must not be taken for a format directive.
    exchange(R"({"ACTION_COM": 5, "S": 1, "ExtraInfo": "Closed for 100%n repairs"})");
    EXPECT_EQ(confirmBox(), "Closed for 100%n repairs");
    // With showsError off there is no box to confirm, so confirmBox gives an empty text, but the
    // code still reaches the handler.
    exchange(R"({"ACTION_COM": 30001})", false);
    EXPECT_EQ(confirmBox(), "");

    EXPECT_THAT(codes, ElementsAre(100, 30001, 5, 30001));
    EXPECT_EQ(ZUserBag::getInstance()->getGold(), gold);
    EXPECT_FALSE(isBusy());
}

TEST_F(Request, TheCommonErrorsPromptEvenWhenErrorsAreOff) {
    ZUserBag::getInstance()->setActPrice(20);
    ZUserBag::getInstance()->setActNum(30);
    const std::pair<int, std::string> prompts[] = {{40006, text("ZCOM_POWER_LESS_TOBUY", 20, 30)},
                                                   {30021, text("ZCOM_GOLD_LESS_TOBUY")},
                                                   {230004, text("ZVIP_TRUN_TO_VIP")},
                                                   {230005, text("ZVIP_NEED_LVUP")}};
    for (const auto& [code, message] : prompts) {
        // The doubled braces are fmt's escape for single ones, so 40006 gives {"ACTION_COM":
        // 40006}. The prompt appears although errors are turned off, and cancelling it must not
        // buy energy.
        exchange(fmt::format(R"({{"ACTION_COM": {}}})", code), false);
        EXPECT_EQ(find<ZMessageBox>("ZMessageBox").getMessage(), message);
        play("tap ZMessageBox/onCancelClick\nexpect unsent 504");
    }

    // Confirming this prompt sends the purchase, action 504, and a second box with the success
    // text follows.
    exchange(R"({"ACTION_COM": 40006})", false);
    confirmBox();
    play("expect sent 504 exactly {}");
    EXPECT_EQ(confirmBox(), text("ZIAP_BUY_SUCCESS"));

    // Once the box for 10011 is confirmed the game is logged out, so this step has to come last in
    // the test.
    exchange(R"({"ACTION_COM": 10011})", false);
    EXPECT_EQ(confirmBox(), text("ZSYS_NCON_RELOGIN"));
    EXPECT_EQ(manager().getState(), GameState::LoggedOut);
}

TEST_F(Request, EnergyIsOfferedOnlyWhileItCanBeBoughtAndUsed) {
    ZUserBag& bag = *ZUserBag::getInstance();
    const auto offerWith = [&](int bought, int energy) {
        bag.setMaxActBuyNum(5);
        bag.setActBuyNum(bought);
        bag.setMaxActive(60);
        bag.setActive(energy);
        bag.setActPrice(20);
        bag.setActNum(30);
        ZCommonErrorProcess::getInstance()->AddEnergy();
        return confirmBox();
    };
    // Either limit is enough to refuse: 5 of 5 purchases used, or 60 of 60 energy. With 2 bought
    // and 59 energy the offer names 5 - 2 = 3 purchases left, the price 20 and the 30 energy
    // gained, and confirming it sends 504.
    EXPECT_EQ(offerWith(5, 0), text("ZCOM_POWER_BUY_MAX"));
    EXPECT_EQ(offerWith(2, 60), text("ZCOM_POWER_FULL"));
    play("expect unsent 504");
    EXPECT_EQ(offerWith(2, 59), text("ZCOM_POWER_TIP_BUY", 3, 20, 30));
    play("expect sent 504");
}

TEST_F(Request, CardsAndMagicsAreAskedForOnlyWhenTheyHaveChanged) {
    // A change value of 0 means that there is nothing to fetch; with 1 the magics are requested by
    // action 314 and the value goes back to 0.
    ZPlayer::currPlayer()->setCardChange(0);
    ZPlayer::currPlayer()->setMagicChange(1);
    ZCommonErrorProcess::getInstance()->updateCard();
    ZCommonErrorProcess::getInstance()->updateMagic();
    play("wait 0.2\nexpect unsent 313\nexpect sent 314");
    EXPECT_EQ(ZPlayer::currPlayer()->getMagicChange(), 0);
}

TEST_F(Request, EachTypedRequestHasItsActionParametersAndSecondNotification) {
    struct Case {
        Ref<ZDataRequest> request;
        int action;
        std::string_view notification;
        std::string_view params = "{}";
    };
    // Several rows share an action number, such as 702 for three kinds of mall purchase, and
    // differ in the second notification, so listeners can tell them apart by name. Group sends
    // just its id although cards are given, and a Magics request without a list still sends an
    // empty array.
    const Case cases[] = {
        {ZBattleRequest::create(ZBattleType::Start, {{"MapID", 1}}), 401, "ACTION_BATTLE_STAR_STR", R"({"MapID":1})"},
        {ZBattleRequest::create(ZBattleType::Attack), 402, "ACTION_BATTLE_ATTACK_STR"},
        {ZBattleRequest::create(ZBattleType::Auto), 403, "ACTION_BATTLE_AUTO_STR"},
        {ZBattleRequest::create(ZBattleType::Skip), 404, "ACTION_BATTLE_SKIP_STR"},
        {ZConfigRequest::create(ZConfigType::Group, 1, {9}), 302, "ACTION_UPDATE_GROUP_STR", R"({"GroupID":1})"},
        {ZConfigRequest::create(ZConfigType::Cards, 1, {9}), 303, "ACTION_UPDATE_CARD_GROUP_STR",
         R"({"GroupID":1,"Cards":[9]})"},
        {ZConfigRequest::create(ZConfigType::Magics, 1), 304, "ACTION_UPDATE_MAGIC_GROUP_STR",
         R"({"GroupID":1,"Magics":[]})"},
        {ZCommonRequest::create(ZCommonType::BuyEnergy), 504, "ACTION_ADD_ACTIVE_COMMON"},
        {ZCommonRequest::create(ZCommonType::UpdateCards), 313, "userCardInfoChange"},
        {ZCommonRequest::create(ZCommonType::UpdateMagics), 314, "userMagicInfoChange"},
        {ZHeavenRequest::create(ZHeavenType::List), 801, "ACTION_HEAVEN_LIST_STR"},
        {ZHeavenRequest::create(ZHeavenType::Try), 802, "ACTION_HEAVEN_TRY_STR"},
        {ZHeavenRequest::create(ZHeavenType::Reset), 803, "ACTION_HEAVEN_RESET_STR"},
        {ZLevelRequest::create(ZLevelType::Sweep), 502, "ACTION_WIPE_OUT_STR"},
        {ZLevelRequest::create(ZLevelType::Salary), 503, "ACTIONT_GET_SALARY_STR"},
        {ZLevelRequest::create(ZLevelType::BuyEnergy), 504, "ACTION_ADD_ACTIVE_STR"},
        {ZMallRequest::create(ZBuyType::Buy), 702, "ACTION_MALL_BUY_STR"},
        {ZMallRequest::create(ZBuyType::Again), 702, "ACTION_MALL_AGAIN_STR"},
        {ZMallRequest::create(ZBuyType::AddMoney), 310, "ACTION_ADD_MONEY_STR"},
        {ZMallRequest::create(ZBuyType::Newbie), 702, "ACTION_MALL_NEWBIE_STR"},
        {ZMallRequest::create(ZBuyType::ColosseumAgain), 1605, "PVPROLLAGAIN"},
        {ZStrongRequest::create(ZStrongType::Card, 1, {2, 3}, true), 308, "ACTION_STRONG_CARD_STR",
         R"({"ForceCID":1,"CardCID":[2,3],"Preview":1})"},
        {ZStrongRequest::create(ZStrongType::Magic, 1, {2}, false), 309, "ACTION_STRONG_MAGIC_STR",
         R"({"ForceMID":1,"MagicMID":[2],"Preview":0})"},
        {ZTempleRequest::create(ActionCode(606)), 606, "ACTION_TEMPLE_STR"},
        {ZUserInfoRequest::create(ActionId::ChangeAccount, {}), 666001, "ACTION_CHANGE_USERINFO_STR"},
        {ZUserInfoRequest::create(ActionId::ChangePassword, {}), 666002, "ACTION_CHANGE_PASSWORD_STR"},
    };
    for (const auto& [request, action, notification, params] : cases) {
        SCOPED_TRACE(notification);
        std::vector<std::string> heard;
        Listener listener;
        listener.observe(std::to_string(action), [&] { heard.emplace_back("number"); });
        listener.onFailure(notification, [&] { heard.emplace_back("name"); });

        // Failed replies, so that no screen acts on them; and another request has shown the indicator.
        request->setNeedShowError(false);
        request->setNeedStartAIV(false);
        ZWindow::startAIV();
        play(fmt::format(R"(reply {} {{"ACTION_COM": 1}})", action));
        ZDataCenter::post(request);
        play(fmt::format("wait 0.2\nexpect sent {} exactly {}", action, params));
        EXPECT_THAT(heard, ElementsAre("number", "name"));
        // A ZCommonRequest leaves the indicator showing, while the other kinds hide it when they
        // finish, even though they were told not to start it.
        EXPECT_EQ(isBusy(), dynamic_cast<ZCommonRequest*>(request.get()) != nullptr);
    }
    // The failed account changes above must not have reached the Java side.
    play("expect unsent java/changeUserInfo");
}

TEST_F(Request, ANewNameOrPasswordReachesTheJavaSide) {
    // Gives the name and key held after the reply. A reply without NewAuthKey leaves the key
    // alone, so the last two calls still give "two".
    const auto change = [&](ActionId action, std::string_view reply) {
        play(fmt::format("reply {} {}", toInt(action), reply));
        ZDataCenter::post(ZUserInfoRequest::create(action, {{"Name", "ann"}}));
        play("wait 0.2");
        return ZGameManager::getUsername() + " " + ZGameManager::getAuthKey();
    };
    EXPECT_EQ(change(ActionId::ChangeAccount, R"({"NewAuthKey": "one"})"), "ann one");
    EXPECT_EQ(change(ActionId::ChangePassword, R"({"NewAuthKey": "two"})"), "ann two");
    EXPECT_EQ(change(ActionId::ChangePassword, "{}"), "ann two");
    EXPECT_EQ(change(ActionId::ChangeAccount, "{}"), "ann two");
}

} // namespace
} // namespace game
