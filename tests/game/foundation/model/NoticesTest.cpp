/*
 * Checks two small message stores: a marquee queue fed by server broadcasts, and the short chat
 * history that posts a notification for each added line.
 */
#include "Classes/data/Params.h"
#include "game/foundation/model/ZChatMiniHelper.h"
#include "game/foundation/model/ZNotifyInfo.h"
#include "platform/core/Notifications.h"

#include <gmock/gmock.h>
#include <numeric>

namespace game {
namespace {

using testing::ElementsAre;

void broadcast(ZNotifyInfo& marquee, const std::vector<int>& ids) {
    // The leading entry has neither Imp nor Msg and must never come out of the queue. It also lets
    // the others all begin with a comma.
    std::string list = R"([{"ID": 999})";
    for (const int id : ids) {
        list += R"(, {"Imp": 1, "Msg": "m", "ID": )" + std::to_string(id) + "}";
    }
    marquee.parseDic(Params{{"Marquee", list + "]"}}.get());
}

std::vector<int> drain(ZNotifyInfo& marquee) {
    std::vector<int> ids;
    while (marquee.hasRemain()) {
        ids.push_back(marquee.getNextNotif()->getID());
    }
    EXPECT_EQ(marquee.getNextNotif(), nullptr);
    return ids;
}

TEST(Marquee, ShowsEachNoticeOnceInIdOrder) {
    ZNotifyInfo marquee;
    marquee.parseDic({});
    broadcast(marquee, {5, 3, 4});
    EXPECT_THAT(drain(marquee), ElementsAre(3, 4, 5));
    // Notice 4 was shown before, so 6 alone waits, and the empty broadcast does not remove it.
    broadcast(marquee, {4, 6});
    broadcast(marquee, {});
    EXPECT_THAT(drain(marquee), ElementsAre(6));
    // Lower ids than those shown still count as new.
    broadcast(marquee, {2, 1});
    EXPECT_THAT(drain(marquee), ElementsAre(1, 2));

    // Ids 11 to 45 arrive at once; the queue holds 30, so the lowest five go and 16 to 45 remain.
    std::vector<int> many(35);
    std::iota(many.begin(), many.end(), 11);
    broadcast(marquee, many);
    EXPECT_EQ(drain(marquee), std::vector(many.begin() + 5, many.end()));
}

TEST(MiniChat, KeepsTheLastThreeLines) {
    ZChatMiniHelper chat;
    Trackable observer;
    int posts = 0;
    notifications().addObserver(&observer, "CHAT_MINIMSG", [&](Object*) { ++posts; });
    // The first of the four lines drops out. Of the rest, type 3 sent by oneself gets the "To"
    // form, and "%s" must stay plain text.
    for (const auto& [type, isMyself] : {std::pair(0, 0), {3, 1}, {3, 0}, {1, 1}}) {
        ZChatItem* line = ZChatItem::create();
        line->setChatType(type);
        line->setIsMyself(isMyself);
        line->setName("Mali");
        line->setData("%s");
        chat.addItem(line);
    }
    EXPECT_EQ(posts, 4);
    EXPECT_EQ(chat.getItem(0)->getStr(), "To Mali:%s");
    EXPECT_EQ(chat.getItem(1)->getStr(), "Mali:%s");
    EXPECT_EQ(chat.getItem(2)->getStr(), "Mali:%s");
    EXPECT_EQ(chat.getItem(3), nullptr);
}

} // namespace
} // namespace game
