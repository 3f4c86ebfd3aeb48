/*
 * Checks the services the game shares with its Java side in both directions: commands it sends
 * with their keys, queries it answers from the model, and commands it receives. A test calls the
 * delegate classes, then lets a script confirm what was sent or feed back a reply. The store tests
 * add a listener that writes down purchase events as text, so that results, failures and product
 * lists can be compared in order.
 */
#include "Classes/data/Json.h"
#include "game/foundation/config/ShopTables.h"
#include "game/foundation/config/ZGameConfig.h"
#include "game/foundation/manager/AdvertiseDelegate.h"
#include "game/foundation/manager/CrossDelegate.h"
#include "game/foundation/manager/ZIAPManager.h"
#include "game/foundation/model/ZChatMiniHelper.h"
#include "game/foundation/model/ZGameTime.h"
#include "game/foundation/model/ZPlayer.h"
#include "game/foundation/text/ZLocalString.h"
#include "platform/core/Numbers.h"
#include "tests/support/GameFixture.h"

#include <fmt/format.h>

namespace game {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Each test begins logged in, which is where the level of 42 in the first command comes from.
class JavaServices : public test::GameTest {
protected:
    void SetUp() override { logIn(); }
};

TEST_F(JavaServices, CommandsCarryTheirKeysAndAMissingAnswerIsEmpty) {
    CrossDelegate::ChatSelectUser(nullptr, "Malee");
    CrossDelegate::AddLocalNotify(5, "energy", "Full");
    CrossDelegate::disableIdelTimer(true);
    CrossDelegate::onSendMsgInvate();
    AdvertiseDelegate::PostLineTimelineFeed(3, "won");
    // The doubled braces are fmt's escape for single ones; the two plain pairs in the 1022 message
    // take the invite code and the address.
    play(fmt::format(R"(expect sent commands/1006 exactly {{"Level": 42, "minLevel": 5, "user": "Malee"}}
        expect sent commands/1014 exactly {{"Time": 5, "ID": "energy", "Content": "Full"}}
        expect sent commands/1018 exactly {{"Enable": 1}}
        expect sent commands/1022 {{"msg": "Join me in Tovra! My invite code is {}. Get the game at {}"}}
        expect sent commands/1039 exactly {{"feedId": 3, "object": "won"}}
        until sent 2312)",
                     ZPlayer::currPlayer()->getInvateCode(), "https://tovra.example/download"));

    // One day plus 3725 seconds, which is 1 hour, 2 minutes and 5 seconds. Two spaces separate
    // date and time.
    EXPECT_EQ(CrossDelegate::GetDateString(86400 + 3725), "1970-01-02  01:02:05");
    // True means that the word may be used, in spite of the method's name.
    EXPECT_TRUE(CrossDelegate::CheckBadWord("Rowan"));
    EXPECT_FALSE(CrossDelegate::CheckBadWord("admin"));
    // Replies to the same command are used up in order: the first HasUnreadNews gets the count of
    // 2, the second a missing answer, which reads as nothing unread.
    play("reply commands/1003 {\"unread\": 2}\nreply commands/1003 -\nreply commands/1010 -");
    EXPECT_TRUE(CrossDelegate::HasUnreadNews());
    EXPECT_FALSE(CrossDelegate::HasUnreadNews());
    EXPECT_EQ(CrossDelegate::GetDateOnlyString(0), "");
}

TEST_F(JavaServices, QueriesAreAnsweredFromTheModel) {
    const auto ask = [](int query, std::string_view json, std::string_view key) {
        // value() throws when a query has no answer, so this helper is for queries that must have
        // one.
        return DataView(dictionaryFromJSON(answerJavaQuery(query, json).value()))[key].asString();
    };
    EXPECT_EQ(ask(2011, "", "HasLogin"), "1");
    // Makes sure that the title has text; otherwise the comparison below would also hold for a
    // failed lookup.
    ASSERT_NE(ZUpgrade::grades[2].title, "");
    EXPECT_EQ(ask(2002, R"({"LdLayer": 1})", "LayerName"), ZUpgrade::grades[2].title);
    // Layer 1 reads grade 2, one further on, so the largest int has no successor and must give an
    // empty name rather than overflow.
    EXPECT_EQ(ask(2002, R"({"LdLayer": 2147483647})", "LayerName"), "");
    EXPECT_FALSE(answerJavaQuery(2004, "{}"));
}

TEST_F(JavaServices, CommandsOfTheChatAndTheMessenger) {
    // A share result of 0 shows the failure text. A result of 1 for this template must not send
    // action 922, unlike the invitation posted below, which does.
    play(R"(command 2000 {"fid": 77}
            expect sent 903 exactly {"UID": 77}
            command 2004 {"CHAT_TYPE": 1, "Myself": 0, "User": "Malee", "Data": "Hi"}
            command 2010 {"result": 0, "templateID": "yaoqing", "mids0": "m"}
            expect visible "failed!"
            command 2010 {"result": 1, "templateID": "zengsong", "mids0": "m"}
            expect unsent 922)");
    EXPECT_EQ(ZChatMiniHelper::getInstance()->getItem(0)->getData(), "Hi");

    AdvertiseDelegate::PostLineLinkMessage({"line-niran"}, "yaoqing", "");
    play("until sent 922");
    // The time of the invitation is kept in the config under the friend's own id. The margin of 2
    // seconds allows for the clock moving on meanwhile.
    EXPECT_NEAR(parseInt(ZGameConfig::getConfig("line-niran", false)), ZGameTime::getServerTime(), 2);
}

// Turns each store event into one line of text, so that a single list shows which events came, how
// often and in what order.
class Shopper : public ZIAPDelegate {
public:
    void onIAPErrorWithCode(int code, std::string_view message) override {
        heard.push_back(fmt::format("error {} {}", code, message));
    }
    void onIAPPurchaseFinished(int, std::string_view key) override { heard.push_back(fmt::format("bought {}", key)); }
    void receiveIAPListFromAppleWithInvalidateProductArray(DataView products) override {
        heard.push_back(fmt::format("list {}", products.size()));
    }

    std::vector<std::string> heard;
};

class Store : public JavaServices {
protected:
    void SetUp() override {
        logIn();
        ZUserBag::getInstance()->updateIapInfo(dictionaryFromJSON(R"({"OnceList": []})"));
        // This listener dies at the end of SetUp, so later events must not reach it. The other one
        // is added twice, yet the tests expect to hear each event once.
        auto gone = std::make_unique<Shopper>();
        for (Shopper* listener : {gone.get(), &shopper, &shopper}) {
            CrossDelegate::IAP_addDelegate(listener);
        }
    }

    // Buys one item, waits for the answer and returns the events it caused. The exchange empties
    // the listener, so the next purchase starts with a clean list.
    std::vector<std::string> buy(int id) {
        CrossDelegate::IAP_buyItemByID(id);
        EXPECT_TRUE(CrossDelegate::IAP_isBuying());
        play(fmt::format("wait 0.2\nexpect sent commands/1009 exactly {{\"ID\": {0}}}\n"
                         "expect sent commands/1020 {{\"Type\": 12, \"Param\": {0}}}",
                         id));
        EXPECT_FALSE(CrossDelegate::IAP_isBuying());
        return std::exchange(shopper.heard, {});
    }

    Shopper shopper;
};

TEST_F(Store, APurchaseSucceedsFailsOrIsCancelled) {
    EXPECT_THAT(buy(2), ElementsAre("bought gold_2"));
    play(R"(expect sent commands/1020 {"Type": 10, "Param": 2}
            reply commands/1009 {"result": 3, "message": "Declined"})");
    EXPECT_THAT(buy(3), ElementsAre("error 3 Declined"));

    CrossDelegate::IAP_buyItemByID(4);
    CrossDelegate::IAP_cancelBuy();
    play(R"(until sent commands/1020 {"Type": 10, "Param": -1})");
    // Item 3 was declined and 4 cancelled, so item 2 alone is on record.
    EXPECT_THAT(ZUserBag::getInstance()->getIapHasBuy(), ElementsAre(2));

    play("forget\nhold commands/1009");
    // No product has the id 99, so nothing is sent even though the answer would be held.
    CrossDelegate::IAP_buyItemByID(99);
    play("expect unsent commands/1009");
    CrossDelegate::IAP_buyItemByID(5);
    // Plays the held answer by hand with JSON that breaks off. It must end as error 100 with an
    // empty message, and item 5 must not count as bought.
    manager().onCommand(2006, "{\"result\": cut");
    EXPECT_EQ(shopper.heard.back(), "error 100 ");
    EXPECT_FALSE(ZUserBag::getInstance()->CheckIapHasBuy(5));
}

TEST_F(Store, OnlyAGoodListReplacesTheProducts) {
    // Taken by reference, so the checks below follow the list through its replacement and the
    // restart.
    const auto& products = CrossDelegate::IAP_getItemArr();
    play(R"(command 2005 {"ACTION_COM": 9}
            command 2005 {})");
    // Neither the error nor the empty list has touched the seven products, though the listener was
    // told of both.
    EXPECT_EQ(products.size(), 7);
    play(R"(command 2005 {"IAP": [{"ID": 1}, {"ID": 8, "Cost": 4.5, "Coin": 60, "PresentCoin": 5, "Name": "Pouch"}]})");
    EXPECT_THAT(shopper.heard, ElementsAre("error 9 " + text("ZIAP_GET_LIST_FAILD"), "list 0", "list 2"));
    // The index is the place in the list counted from 1, hence 2 here, and not the ID of 8.
    // PresentCoin is what ends up in the discount field.
    const ZIAPItem& item = *products.at(1);
    EXPECT_EQ(fmt::format("{} {} {} {}+{}", item.index, item.localTitle, item.getPriceStr(), item.count, item.discount),
              "2 Pouch 4.50$ 60+5");

    manager().restart();
    EXPECT_THAT(products, IsEmpty());
}

} // namespace
} // namespace game
