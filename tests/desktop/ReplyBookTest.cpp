#include "desktop/java/ReplyBook.h"
#include "desktop/Options.h"
#include "platform/core/Clock.h"
#include "platform/files/FileSystem.h"
#include "tests/support/Paths.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

namespace desktop {
namespace {

class Replies : public testing::Test {
protected:
    Replies() {
        for (const char* set : {"base", "top"}) {
            std::filesystem::create_directory(m_folder.path() / set);
            book.getSets().add(m_folder.path() / set);
        }
    }

    void write(const std::string& name, std::string_view text) {
        engine::writeFileAtomically(m_folder.path() / (name + ".json"), text);
    }

    std::string answer(std::string_view key, std::string_view request = "{}") {
        return book.answer(key, parseJson(request)).value_or("not scripted");
    }

    ReplyBook book;

private:
    test::TempDir m_folder;
};

TEST_F(Replies, TheFirstFittingCaseOfTheTopmostSourceAnswers) {
    write("base/7", R"([{"when": {"A": {"B": [1]}}, "reply": null}, {"sequence": [{"N": 1}, {"N": 2}]}])");
    write("top/7", R"([{"when": {"Type": 2, "Extra": null}, "reply": {"Top": true}}])");
    EXPECT_EQ(answer("8"), "not scripted");
    EXPECT_EQ(answer("7", R"({"Type": 2, "More": 0})"), R"({"Top":true})");
    EXPECT_EQ(answer("7", R"({"A": {"B": [1], "C": 0}})"), "");
    EXPECT_EQ(answer("7", R"({"Type": "2"})"), R"({"N":1})");
    EXPECT_EQ(answer("7", R"({"Type": 2, "Extra": 1})"), R"({"N":2})");
    EXPECT_EQ(answer("7", R"({"A": {"B": [1, 1]}})"), R"({"N":2})");

    book.addOnce("7", {R"({"Once": 1})", {"script"}});
    book.addStanding("7", {R"({"Always": 1})", {"script"}});
    EXPECT_EQ(book.getUnused().size(), 1U);
    EXPECT_EQ(answer("7"), R"({"Once":1})");
    EXPECT_EQ(answer("7"), R"({"Always":1})");
    EXPECT_EQ(answer("7"), R"({"Always":1})");
    EXPECT_TRUE(book.getUnused().empty());
}

TEST_F(Replies, ACaseMayAskWhatTheRepliesSentBefore) {
    write("base/all", R"([{"sent": {"Gifts/From": []}, "reply": {"Num": 0}},
                          {"sent": {"Gifts/From": [{"UID": 3}], "Gifts/Day": null}, "reply": {"Num": 1}},
                          {"reply": {"Num": 2}}])");
    write("base/one", R"({"Gifts": {"From": {"$last less UID": ["$request.UID"]}}})");
    EXPECT_EQ(answer("all"), R"({"Num":2})");
    book.addOnce("one", {R"({"Gifts": {"From": [{"UID": 1}, {"UID": 3}]}})", {"script"}});
    answer("one");
    EXPECT_EQ(answer("all"), R"({"Num":2})");
    answer("one", R"({"UID": 1})");
    EXPECT_EQ(answer("all"), R"({"Num":1})");
    answer("one", R"({"UID": 3})");
    EXPECT_EQ(answer("all"), R"({"Num":0})");
}

TEST_F(Replies, AChoiceInsideAReplyTakesItsFirstCaseThatFitsWhatWasSent) {
    // A battle as each deck fights it: the deck in use chooses, and the hero is named as he is when the battle goes
    // out.
    write("base/shared/battle", R"({"$cases": [
        {"sent": {"Group/Cur": 1}, "reply": [{"Deck": 2, "Hero": "$last@Hero/Name"}, {"Blow": 2}]},
        {"sent": {"Group/Cur": 2}, "reply": {"$include": "shared/third"}},
        {"reply": [{"Deck": 1}, {"Blow": 1}]}]})");
    write("base/shared/third", R"([{"Deck": 3}])");
    // A plain list of objects that look like cases is only a list.
    write("base/shared/plain", R"([{"sent": {"Group/Cur": 1}, "reply": 1}])");
    write("base/fight",
          R"({"Seq": [{"$include": "shared/battle"}, {"End": 0}], "First": {"$include": "shared/battle#0"},
                           "Plain": [{"$include": "shared/plain"}]})");
    write("base/switch", R"({"Group": {"Cur": "$request.ID"}, "Hero": {"Name": "Kai"}})");
    write("base/rename", R"({"Hero": {"Name": "$request.Name"}})");
    const std::string plain = R"("Plain":[{"reply":1,"sent":{"Group/Cur":1}}])";
    EXPECT_EQ(answer("fight"), R"({"First":{"Deck":1},)" + plain + R"(,"Seq":[{"Deck":1},{"Blow":1},{"End":0}]})");
    answer("switch", R"({"ID": 1})");
    answer("rename", R"({"Name": "Noi"})");
    EXPECT_EQ(answer("fight"), R"({"First":{"Deck":2,"Hero":"Noi"},)" + plain +
                                   R"(,"Seq":[{"Deck":2,"Hero":"Noi"},{"Blow":2},{"End":0}]})");
    answer("switch", R"({"ID": 2})");
    EXPECT_EQ(answer("fight"), R"({"First":{"Deck":3},)" + plain + R"(,"Seq":[{"Deck":3},{"End":0}]})");
    answer("switch", R"({"ID": 0})");
    EXPECT_EQ(answer("fight"), R"({"First":{"Deck":1},)" + plain + R"(,"Seq":[{"Deck":1},{"Blow":1},{"End":0}]})");
}

TEST_F(Replies, AChoiceMayStandForAWholeReplyChooseByAnElementAndTakeTheSameFragmentInEveryCase) {
    // A whole reply, or a file's case, that chooses null gives no answer, as a null written there does.
    write("base/shared/shut",
          R"({"$cases": [{"sent": {"Decks/1": {"ID": 5}}, "reply": null}, {"reply": {"Open": 1}}]})");
    write("base/door", R"({"$include": "shared/shut"})");
    write("base/gate", R"([{"reply": {"$include": "shared/shut"}}])");
    write("base/decks", R"({"Group": {"Decks": "$request.Decks"}})");
    EXPECT_EQ(answer("door"), R"({"Open":1})");
    // The second element of the list last sent under "Decks" is the place "Decks/1".
    answer("decks", R"({"Decks": [{"ID": 4}, {"ID": 5, "Cards": [1]}]})");
    EXPECT_EQ(answer("door"), "");
    EXPECT_EQ(answer("gate"), "");
    answer("decks", R"({"Decks": [{"ID": 5}, {"ID": 4}]})");
    EXPECT_EQ(answer("gate"), R"({"Open":1})");

    // Forty choices, each of whose cases takes the next: every case is read, each fragment once.
    constexpr int kDepth = 40;
    for (int depth = 0; depth < kDepth; ++depth) {
        const std::string next = fmt::format(R"({{"$include": "shared/step{}"}})", depth + 1);
        write(fmt::format("base/shared/step{}", depth),
              fmt::format(R"({{"$cases": [{{"sent": {{"G/C": 1}}, "reply": {}}}, {{"reply": {}}}]}})", next, next));
    }
    write(fmt::format("base/shared/step{}", kDepth), R"({"Deep": 1})");
    write("base/deep", R"({"$include": "shared/step0"})");
    EXPECT_EQ(answer("deep"), R"({"Deep":1})");
}

TEST_F(Replies, IncludesAndTimesAreFilledIn) {
    engine::Clock::useManualTime(std::chrono::seconds(100000));
    write("base/shared/player", R"({"User": {"Gold": 1, "Guild": 4, "Level": 30}, "Cards": [5, 6]})");
    write("top/shared/player", R"({"$include": "shared/player", "User": {"Level": 1, "Guild": null}})");
    write("base/301", R"({"$include": "shared/player", "User": {"Gold": 9}, "End": "$now+1h-1d+5", // a comment
                          "Cards": [4, {"$include": "shared/player#Cards"}],
                          "Inner": {"$text": {"Last": {"$include": "shared/player#Cards/1"}}}})");
    EXPECT_EQ(answer("301"), R"({"Cards":[4,5,6],"End":17205,"Inner":"{\"Last\":6}","User":{"Gold":9,"Level":1}})");
}

TEST_F(Replies, AFormerValueIsTheOneLastSentUnderThatKeyOfThatObject) {
    write("base/shared/purse", R"({"Coin": "$last", "Gold": "$last", "Bead": "$last"})");
    write("base/1", R"({"Info": {"Purse": {"Coin": 500, "Gold": 8, "Bead": [{"Type": 6, "Num": 2}]}}})");
    write("base/2", R"({"Purse": {"$include": "shared/purse", "Coin": "$last-120"}, "Coin": 40})");
    write("base/3", R"({"Purse": {"$include": "shared/purse", "Coin": "$last+1m", "Gold": "$last+2"},
                        "Hero": {"Gold": "$last@Purse/Gold-1"}, "Bead": [{"Type": 7}, "$last"]})");
    // Before anything is sent there, such keys are left out, and a list gets nothing from before.
    EXPECT_EQ(answer("3"), R"({"Bead":[{"Type":7}],"Hero":{},"Purse":{}})");
    EXPECT_EQ(answer("1"), R"({"Info":{"Purse":{"Bead":[{"Num":2,"Type":6}],"Coin":500,"Gold":8}}})");
    EXPECT_EQ(answer("2"), R"({"Coin":40,"Purse":{"Bead":[{"Num":2,"Type":6}],"Coin":380,"Gold":8}})");
    // A list grows by what it holds besides "$last": the second time round by another {"Type": 7}.
    EXPECT_EQ(
        answer("3"),
        R"({"Bead":[{"Type":7},{"Type":7}],"Hero":{"Gold":7},"Purse":{"Bead":[{"Num":2,"Type":6}],"Coin":440,"Gold":10}})");

    // A script's reply counts as sent as well, and a former value that is no number takes no offset.
    book.addOnce("2", {R"({"Purse": {"Coin": 7, "Gold": "many"}})", {"script"}});
    EXPECT_EQ(answer("2"), R"({"Purse":{"Coin":7,"Gold":"many"}})");
    EXPECT_EQ(
        answer("3"),
        R"({"Bead":[{"Type":7},{"Type":7},{"Type":7}],"Hero":{},"Purse":{"Bead":[{"Num":2,"Type":6}],"Coin":67}})");
}

TEST_F(Replies, AFormerNumberMayGrowUpToACapOrByAnotherNumber) {
    write("base/peach", R"({"P": {"Act": "$last+30 up to 60"}})");
    write("base/stage", R"({"Map": {"Salary": "$last+170"}})");
    write("base/pay", R"({"P": {"Coin": "$last+@Map/Salary", "Debt": "$last-@Map/Salary"}})");
    book.addOnce("peach", {R"({"P": {"Act": 20, "Coin": 100, "Debt": 500}})", {"script"}});
    answer("peach");
    EXPECT_EQ(answer("peach"), R"({"P":{"Act":50}})");
    EXPECT_EQ(answer("peach"), R"({"P":{"Act":60}})");
    // Past the cap already: the value stays.
    book.addOnce("peach", {R"({"P": {"Act": 75}})", {"script"}});
    answer("peach");
    EXPECT_EQ(answer("peach"), R"({"P":{"Act":75}})");

    // Without an addend yet the keys are left out.
    EXPECT_EQ(answer("pay"), R"({"P":{}})");
    book.addOnce("stage", {R"({"Map": {"Salary": 3400}})", {"script"}});
    answer("stage");
    answer("stage");
    EXPECT_EQ(answer("pay"), R"({"P":{"Coin":3670,"Debt":-3070}})");

    // A cap may be the value last sent at another place; until there is one, the key is left out.
    write("base/gift", R"({"P": {"Act": "$last+1 up to @P/Max"}})");
    book.addOnce("gift", {R"({"P": {"Act": 59}})", {"script"}});
    answer("gift");
    EXPECT_EQ(answer("gift"), R"({"P":{}})");
    book.addOnce("gift", {R"({"P": {"Act": 59, "Max": 60}})", {"script"}});
    answer("gift");
    EXPECT_EQ(answer("gift"), R"({"P":{"Act":60}})");
    EXPECT_EQ(answer("gift"), R"({"P":{"Act":60}})");

    // Numbers past 64 bits, or sums that would pass them, are no numbers to add to: the keys are left out.
    write("base/huge", R"({"P": {"Act": "$last+1", "Coin": "$last-@P/Debt", "Debt": "$last+@P/Act"}})");
    const std::pair<const char*, const char*> huge[] = {
        {R"({"P": {"Act": 18446744073709551615, "Coin": 0, "Debt": 18446744073709551615}})", R"({"P":{}})"},
        {R"({"P": {"Act": 1e300, "Coin": 1, "Debt": 1e300}})", R"({"P":{}})"},
        {R"({"P": {"Act": 9223372036854775807, "Coin": -9223372036854775808, "Debt": 1}})", R"({"P":{}})"},
        {R"({"P": {"Act": 9223372036854775807, "Coin": 0, "Debt": -9223372036854775808}})", R"({"P":{"Debt":-1}})"},
    };
    for (const auto& [sent, reply] : huge) {
        book.addOnce("huge", {sent, {"script"}});
        answer("huge");
        EXPECT_EQ(answer("huge"), reply) << sent;
    }
}

TEST_F(Replies, TheElementsOfAListAreRememberedApart) {
    write("base/draw", R"({"PVP": [{"PID": 1, "Num": "$last+1"}, {"PID": 2, "Num": "$last"}],
                           "First": "$last@PVP/0/Num"})");
    book.addOnce("draw", {R"({"PVP": [{"PID": 1, "Num": 1}, {"PID": 2, "Num": 0}]})", {"script"}});
    answer("draw");
    EXPECT_EQ(answer("draw"), R"({"First":1,"PVP":[{"Num":2,"PID":1},{"Num":0,"PID":2}]})");
    EXPECT_EQ(answer("draw"), R"({"First":2,"PVP":[{"Num":3,"PID":1},{"Num":0,"PID":2}]})");
}

TEST_F(Replies, AFormerTextMayGrow) {
    write("base/bag", R"({"Info": {"Cards": "$last,3,30"}})");
    EXPECT_EQ(answer("bag"), R"({"Info":{}})");
    book.addOnce("bag", {R"({"Info": {"Cards": ""}})", {"script"}});
    EXPECT_EQ(answer("bag"), R"({"Info":{"Cards":""}})");
    EXPECT_EQ(answer("bag"), R"({"Info":{"Cards":"3,30"}})");
    EXPECT_EQ(answer("bag"), R"({"Info":{"Cards":"3,30,3,30"}})");
}

TEST_F(Replies, AFormerTextOfRecordsLosesAndChangesRecords) {
    write("base/sell", R"({"Info": {"Cards": "$last less 3:2,9,4"}})");
    write("base/raise", R"({"Info": {"Cards": "$last with 3:1,50,7,6,60,1"}})");
    write("base/clear", R"({"Info": {"Cards": "$last less 3:1,3,6"}})");
    write("base/swap", R"({"Info": {"Cards": "$last less 3:1 with 3:7,70,0,6,61,2"}})");
    write("base/other", R"({"Info": {"Cards": "$last@Other/Cards with 3:8,80,0"}, "Other": {"Cards": "5,50,5"}})");
    EXPECT_EQ(answer("sell"), R"({"Info":{}})");
    book.addOnce("sell", {R"({"Info": {"Cards": "1,10,1,2,20,2,3,30,3,4,40,4"}})", {"script"}});
    EXPECT_EQ(answer("sell"), R"({"Info":{"Cards":"1,10,1,2,20,2,3,30,3,4,40,4"}})");
    // The records 2 and 4 go, an unknown 9 is no matter; then record 1 changes in its place and 6 comes last.
    EXPECT_EQ(answer("sell"), R"({"Info":{"Cards":"1,10,1,3,30,3"}})");
    EXPECT_EQ(answer("raise"), R"({"Info":{"Cards":"1,50,7,3,30,3,6,60,1"}})");
    EXPECT_EQ(answer("sell"), R"({"Info":{"Cards":"1,50,7,3,30,3,6,60,1"}})");
    EXPECT_EQ(answer("clear"), R"({"Info":{"Cards":""}})");
    EXPECT_EQ(answer("raise"), R"({"Info":{"Cards":"1,50,7,6,60,1"}})");
    EXPECT_EQ(answer("swap"), R"({"Info":{"Cards":"6,61,2,7,70,0"}})");
    // The place is read before the keys of the same reply are remembered.
    EXPECT_EQ(answer("other"), R"({"Info":{},"Other":{"Cards":"5,50,5"}})");
    EXPECT_EQ(answer("other"), R"({"Info":{"Cards":"5,50,5,8,80,0"},"Other":{"Cards":"5,50,5"}})");
    // A former value that is no text is left out, as for a text that grows; a text of other records is a mistake.
    book.addOnce("sell", {R"({"Info": {"Cards": 5}})", {"script"}});
    answer("sell");
    EXPECT_EQ(answer("sell"), R"({"Info":{}})");
    book.addOnce("sell", {R"({"Info": {"Cards": "1,10"}})", {"script"}});
    answer("sell");
    EXPECT_THAT([&] { answer("sell"); }, testing::ThrowsMessage<Mistake>(
                                             testing::HasSubstr("sell.json:1: the text last sent there is not made")));
}

TEST_F(Replies, RecordsGatheredInOnePlaceJoinAnotherText) {
    write("base/collect", R"({"Info": {"Cards": "$last with 3:@Gain/Cards"}, "Gain": {"Cards": ""}})");
    book.addOnce("collect", {R"({"Info": {"Cards": "1,10,1,7,0,0"}})", {"script"}});
    // Until the place was sent the text is left out; then it stays as it was while the place holds no records.
    EXPECT_EQ(answer("collect"), R"({"Info":{"Cards":"1,10,1,7,0,0"}})");
    EXPECT_EQ(answer("collect"), R"({"Gain":{"Cards":""},"Info":{}})");
    EXPECT_EQ(answer("collect"), R"({"Gain":{"Cards":""},"Info":{"Cards":"1,10,1,7,0,0"}})");
    book.addOnce("collect", {R"({"Gain": {"Cards": "7,70,7,8,80,8"}})", {"script"}});
    answer("collect");
    EXPECT_EQ(answer("collect"), R"({"Gain":{"Cards":""},"Info":{"Cards":"1,10,1,7,70,7,8,80,8"}})");
    EXPECT_EQ(answer("collect"), R"({"Gain":{"Cards":""},"Info":{"Cards":"1,10,1,7,70,7,8,80,8"}})");
}

TEST_F(Replies, RecordsTakenFromAPlaceMustBeRecordsOfThatWidth) {
    write("base/gain", R"({"Gain": {"N": 5, "Three": "1,2,3", "Two": "4,5"}})");
    answer("gain");
    // A place not sent yet leaves the text out, but the edit must read as one all the same.
    write("base/unsent", R"({"A": "$last less 2:9 with 2:@Gain/Later"})");
    EXPECT_EQ(answer("unsent"), R"({})");
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"{\"A\":\n\"$last with 2:@Gain/N\"}", "0.json:2: records are taken from a text, not from 5 at Gain/N"},
        {"{\"A\":\n\"$last with 2:@Gain/Three\"}", "1.json:2: records are edited by"},
        {"{\"A\":\n\"$last with 2:@Gain/Three\"}", "which reads $last with 2:1,2,3"},
        {"{\"A\":\n\"$last wiht 2:@Gain/Later\"}", "3.json:2: records are edited by"},
        {"{\"A\":\n\"$last with 0:@Gain/Later\"}", "4.json:2: records are edited by"},
        {"{\"A\":\n\"$last with 2:@Gain/Later les 2:1\"}", "5.json:2: records are edited by"},
        {"{\"A\":\n\"$last with 3:@Gain/Two\"}", "6.json:2: records are edited by"},
    };
    for (int action = 0; const auto& [text, message] : cases) {
        const std::string key = std::to_string(action++);
        write("base/" + key, text);
        EXPECT_THAT([&] { answer(key); }, testing::ThrowsMessage<Mistake>(testing::HasSubstr(message))) << text;
    }
}

TEST_F(Replies, AFormerListChangesTheElementsOfAField) {
    write("base/use", R"({"W": {"Bead": {"$last by Type": [{"Type": 43, "Num": "$last-4"}, {"Type": 9, "Num": 1},
                                                          {"Type": 8, "Num": "$last+2", "New": true},
                                                          {"Type": 5, "Num": "$last+5"}]}}})");
    EXPECT_EQ(answer("use"), R"({"W":{}})");
    book.addOnce("use", {R"({"W": {"Bead": [{"Type": 43, "Num": 12}, {"Type": 8, "Num": "x"}]}})", {"script"}});
    answer("use");
    // 43 loses four; 9 comes last as given, and 5 counts from nothing; 8's former value is no number, so its count
    // is left out.
    EXPECT_EQ(answer("use"),
              R"({"W":{"Bead":[{"Num":8,"Type":43},{"New":true,"Type":8},{"Num":1,"Type":9},{"Num":5,"Type":5}]}})");
    EXPECT_EQ(answer("use"),
              R"({"W":{"Bead":[{"Num":4,"Type":43},{"New":true,"Type":8},{"Num":1,"Type":9},{"Num":10,"Type":5}]}})");

    // The request's values are taken as they are, though they read like a form; a count past 64 bits is left out.
    write("base/name", R"({"W": {"$last by ID": [{"ID": "$request.ID", "Name": "$request.Name", "N": "$last+1"}]}})");
    book.addOnce("name", {R"({"W": [{"ID": 1, "N": 9223372036854775807}]})", {"script"}});
    answer("name");
    EXPECT_EQ(answer("name", R"({"ID": 1, "Name": "$last+1"})"), R"({"W":[{"ID":1,"Name":"$last+1"}]})");
    EXPECT_EQ(answer("name", R"({"ID": "$last", "Name": "$last-x"})"),
              R"({"W":[{"ID":1,"Name":"$last+1"},{"ID":"$last","N":1,"Name":"$last-x"}]})");
}

TEST_F(Replies, AnElementOfAFormerListTakesAnyFormerValue) {
    // The player's row: its id and name from other places, a count less another place's value, and a capped one.
    write("base/row", R"({"L": {"$last by UID": [{"UID": "$last@Me/UID", "Name": "$last@Me/Name",
                                                   "Wild": "$last-@Me/Short", "Act": "$last+5 up to 12",
                                                   "Info": {"Name": "$last@Me/Name", "At": "$request.At"}}]}})");
    book.addOnce("row", {R"({"L": [{"UID": 1, "Wild": 4}, {"UID": 2, "Wild": 12, "Act": 9}]})", {"script"}});
    answer("row");
    // Without the player's id the edit changes nothing.
    EXPECT_EQ(answer("row"), R"({"L":[{"UID":1,"Wild":4},{"Act":9,"UID":2,"Wild":12}]})");
    book.addOnce("row", {R"({"Me": {"UID": 2, "Name": "Rowana", "Short": 7}})", {"script"}});
    answer("row");
    EXPECT_EQ(
        answer("row", R"({"At": 3})"),
        R"({"L":[{"UID":1,"Wild":4},{"Act":12,"Info":{"At":3,"Name":"Rowana"},"Name":"Rowana","UID":2,"Wild":5}]})");
    // A new element counts from nothing.
    book.addOnce("row", {R"({"Me": {"UID": 3, "Name": "Nok", "Short": 1}})", {"script"}});
    answer("row");
    EXPECT_EQ(answer("row", R"({"At": 4})"),
              R"({"L":[{"UID":1,"Wild":4},{"Act":12,"Info":{"At":3,"Name":"Rowana"},"Name":"Rowana","UID":2,"Wild":5},)"
              R"({"Act":5,"Info":{"At":4,"Name":"Nok"},"Name":"Nok","UID":3,"Wild":-1}]})");
}

TEST_F(Replies, AnElementsBlocksListsAndFormerValuesAreLaidOverItsOwn) {
    write("base/edit", R"({"L": {"$last by U": [
        {"U": 1, "I": {"H": "$last+5"}, "C": ["$last", 8], "T": "$last with 2:2,20", "K": "$last less 2:1",
         "S": {"$last": 3}, "B": {"$last": [], "$last by ID": [{"ID": 4, "N": "$last+1"}]}},
        {"U": 2, "I": {"H": "$last+1"}, "C": ["$last", 1], "T": "$last,x", "R": "$last with 2:1,5"}]}})");
    book.addOnce("edit", {R"({"L": [{"U": 1, "I": {"H": 4, "N": "a"}, "C": [7], "T": "1,10", "K": 5}]})", {"script"}});
    answer("edit");
    // The first row keeps what its blocks held besides; the new one counts from nothing, its texts from empty ones.
    EXPECT_EQ(answer("edit"),
              R"({"L":[{"B":[{"ID":4,"N":1}],"C":[7,8],"I":{"H":9,"N":"a"},"S":3,"T":"1,10,2,20","U":1},)"
              R"({"C":[1],"I":{"H":1},"R":"1,5","T":"x","U":2}]})");
    EXPECT_EQ(answer("edit"),
              R"({"L":[{"B":[{"ID":4,"N":2}],"C":[7,8,8],"I":{"H":14,"N":"a"},"S":3,"T":"1,10,2,20","U":1},)"
              R"({"C":[1,1],"I":{"H":2},"R":"1,5","T":"x,x","U":2}]})");
}

TEST_F(Replies, AFormerListMayStandInAnotherPlaceAndBeforeOneWasSent) {
    // The top of a reply is also remembered by the reply's key, so that two rankings of one name keep their own edits;
    // the hall's list stands until one was sent, and a removal edits both lists, each from its own.
    write("base/hall", R"({"RankList": {"$last@hall/RankList": [{"UID": 1}, {"UID": 2}]}})");
    write("base/office", R"({"RankList": {"$last@office/RankList": [{"UID": 2, "P": 9}, {"UID": 1, "P": 8}]}})");
    write("base/expel", R"({"Kept": {
        "hall": {"RankList": {"$last": [{"UID": 1}, {"UID": 2}], "$last less UID": ["$request.UID"]}},
        "office": {"RankList": {"$last": [{"UID": 2, "P": 9}, {"UID": 1, "P": 8}], "$last less UID": ["$request.UID"]}}}})");
    EXPECT_EQ(answer("office"), R"({"RankList":[{"P":9,"UID":2},{"P":8,"UID":1}]})");
    answer("expel", R"({"UID": 2})");
    EXPECT_EQ(answer("hall"), R"({"RankList":[{"UID":1}]})");
    EXPECT_EQ(answer("office"), R"({"RankList":[{"P":8,"UID":1}]})");

    // A value at another place, or what stands until one was sent there.
    write("base/boss", R"({"Info": {"HP": {"$last@/HP": 362000}}})");
    EXPECT_EQ(answer("boss"), R"({"Info":{"HP":362000}})");
    book.addOnce("feed", {R"({"HP": 342000})", {"script"}});
    answer("feed");
    EXPECT_EQ(answer("boss"), R"({"Info":{"HP":342000}})");

    // A card met joins the list that stands until one was sent.
    write("base/met", R"({"Card": {"$last": [{"ID": 1}], "$last by ID": [{"ID": 4, "Status": 1}]}})");
    EXPECT_EQ(answer("met"), R"({"Card":[{"ID":1},{"ID":4,"Status":1}]})");
    EXPECT_EQ(answer("met"), R"({"Card":[{"ID":1},{"ID":4,"Status":1}]})");
}

TEST_F(Replies, AFormerListLosesTheElementsOfAField) {
    write("base/read", R"({"Box": {"List": {"$last by MID": [{"MID": "$request.MID", "Status": 1}]}}})");
    write("base/drop", R"({"Box": {"List": {"$last less MID": ["$request.MID", 9]}}})");
    write("base/swap", R"({"W": {"$last less Type": [4], "$last by Type": [{"Type": 4, "Num": 1}]}})");
    EXPECT_EQ(answer("drop", R"({"MID": 1})"), R"({"Box":{}})");
    book.addOnce("drop", {R"({"Box": {"List": [{"MID": 1}, {"MID": 2}, {"MID": 9}, {"X": 0}]}})", {"script"}});
    answer("drop");
    // The letter asked for and the one named go; an element without the field stays.
    EXPECT_EQ(answer("drop", R"({"MID": 1})"), R"({"Box":{"List":[{"MID":2},{"X":0}]}})");
    EXPECT_EQ(answer("read", R"({"MID": 2})"), R"({"Box":{"List":[{"MID":2,"Status":1},{"X":0}]}})");
    EXPECT_EQ(answer("drop", R"({"MID": 5})"), R"({"Box":{"List":[{"MID":2,"Status":1},{"X":0}]}})");
    // What goes goes first: an element of that field then comes anew, without its former keys.
    book.addOnce("swap", {R"({"W": [{"Type": 4, "Num": 8, "Old": 1}, {"Type": 5, "Num": 2}]})", {"script"}});
    answer("swap");
    EXPECT_EQ(answer("swap"), R"({"W":[{"Num":2,"Type":5},{"Num":1,"Type":4}]})");
}

TEST_F(Replies, AFormerValueMayHaveADefault) {
    write("base/list", R"({"RList": {"$last": {"Count": "$request.N", "List": [1, 2]}}})");
    write("base/take", R"({"RList": {"Count": 0, "List": []}})");
    EXPECT_EQ(answer("list", R"({"N": 2})"), R"({"RList":{"Count":2,"List":[1,2]}})");
    EXPECT_EQ(answer("list", R"({"N": 3})"), R"({"RList":{"Count":2,"List":[1,2]}})");
    EXPECT_EQ(answer("take"), R"({"RList":{"Count":0,"List":[]}})");
    EXPECT_EQ(answer("list"), R"({"RList":{"Count":0,"List":[]}})");
}

TEST_F(Replies, WhatIsKeptIsRememberedAfterTheBlocksBeforeIt) {
    // The own guild, then another's details, which keep the own guild's values beside their own; a block whose name
    // comes after "Kept" is remembered after it, and is not kept.
    write("base/own", R"({"Box": {"Num": {"$last": 6}}, "Cards": {"$last": [1]}, "Tech": {"$last": 3}})");
    write("base/other", R"({"Box": {"Num": 24}, "Cards": [5], "Tech": 8,
                            "Kept": {"Box": {"Num": "$last"}, "": {"Cards": "$last", "Tech": "$last"}}})");
    book.addOnce("own", {R"({"Box": {"Num": 7}, "Cards": [2], "Tech": 4})", {"script"}});
    answer("own");
    EXPECT_EQ(answer("other"),
              R"({"Box":{"Num":24},"Cards":[5],"Kept":{"":{"Cards":[2],"Tech":4},"Box":{"Num":7}},"Tech":8})");
    EXPECT_EQ(answer("own"), R"({"Box":{"Num":7},"Cards":[2],"Tech":8})");
}

TEST_F(Replies, AMistakeNamesItsFileAndLine) {
    write("base/shared/loop", R"({"$include": "shared/back"})");
    write("base/shared/back", "\n{\"$include\": \"shared/loop\"}");
    write("base/shared/standing", R"({"M": {"A": 1}})");
    // A choice whose case takes its own fragment, or another fragment that is built on it.
    write("base/shared/self", "{\"$cases\": [{\"sent\": {\"G/C\": 1}, \"reply\":\n{\"$include\": \"shared/self#0\"}},"
                              "{\"reply\": [1]}]}");
    write("base/shared/start", R"({"$cases": [{"sent": {"G/C": 1}, "reply": {"$include": "shared/beside#0"}},
                                              {"reply": {"P": 1}}]})");
    write("base/shared/beside", R"([{"$include": "shared/start", "P": 2}])");
    std::string farther(4000, '\n');
    write("base/shared/farther", farther.append(R"({"A": "$last*2"})"));
    const std::pair<const char*, const char*> cases[] = {
        {"{\n\"A\": 1\n\"B\": 2}", "0.json:3: Missing ','"},
        {"{\"A\": 1,\n\"A\": 2}", "1.json:2: Duplicate key"},
        {"{\n\"T\": \"$now+1y\"}", "2.json:2: a time reads"},
        {"{\"A\":\n\n{\"$include\": \"nowhere\"}}", "3.json:3: no reply folder holds nowhere.json"},
        {"{\n\"$inclde\": 1}", "4.json:2: \"$inclde\" is neither"},
        {"[\n{\"whn\": {}, \"reply\": {}}]", "5.json:2: a case holds"},
        {"[{\n\"sequence\": []}]", "6.json:2: \"sequence\" takes"},
        {"[{\n\"reply\": 5}]", "7.json:2: a reply is an object"},
        {"{\"A\":\n\"$last*2\"}", "8.json:2: a former value reads"},
        {"{\"A\":\n\"$last@Coin\"}", "9.json:2: a former value reads"},
        {"{\"A\": [[1,\n\"$last\"]]}", "10.json:2: in a list, \"$last\" stands alone"},
        {"{\"A\": [1,\n\"$last+1\"]}", "11.json:2: in a list, \"$last\" stands alone"},
        {"{\"A\":\n\"$last less 0:1\"}", "12.json:2: records are edited by"},
        {"{\"A\":\n\"$last with 2:1,2,3\"}", "13.json:2: records are edited by"},
        {"{\"A\":\n\"$last without 2:1\"}", "14.json:2: records are edited by"},
        {"{\"A\":\n\"$last less 2:1 with\"}", "15.json:2: records are edited by"},
        {"{\"A\":\n{\"$last by Type\": 4}}", "16.json:2: a list is edited by"},
        {"{\"A\": {\"$last by Type\": [\n{\"Num\": 1}]}}", "17.json:2: each element of the edit names its Type"},
        {"{\"A\":\n{\"$last less MID\": [{\"MID\": 1}]}}", "18.json:2: elements are taken away by"},
        {"{\"A\":\n{\"$last less \": [1]}}", "19.json:2: elements are taken away by"},
        {"{\"A\":\n{\"$last less MID\": [1], \"$last\": 2}}", "20.json:2: what a list edit edits"},
        {"{\"A\":\n\"$last+30 up to many\"}", "21.json:2: a former value reads"},
        {"{\"A\":\n\"$last+@Coin\"}", "22.json:2: a former value reads"},
        {"[{\"reply\": {},\n\"sent\": 3}]", "23.json:2: \"sent\" takes"},
        {"[{\"reply\": {}, \"sent\":\n{\"Coin\": 1}}]", "24.json:2: \"sent\" takes"},
        {"[{\"reply\": {}, \"sent\": {}, \"when\": {},\n\"then\": 1}]", "25.json:1: a case holds"},
        {"{\"$include\": \"shared/standing\",\n\"M\": {\"$last\": {\"A\": 2}}}",
         "26.json:1: the reply would send a form as a key, at M/$last"},
        {"{\"A\":\n{\"$last@Coin\": 1}}", "27.json:2: another place is named"},
        {"{\"A\": {\"$last by T\": [{\"T\": 1,\n\"N\": \"$last*2\"}]}}", "28.json:2: a former value reads"},
        {"{\"A\":\n\"$last+1 up to @Max\"}", "29.json:2: a former value reads"},
        // Places that no reply can have sent: none named, or one with an offset that the form does not take.
        {"{\"A\":\n{\"$last@\": 1}}", "30.json:2: another place is named"},
        {"{\"A\":\n{\"$last@Hall/List+1 by UID\": []}}", "31.json:2: another place is named"},
        {"{\"A\":\n\"$last+1 up to @P/Max+5\"}", "32.json:2: a former value reads"},
        {"{\"A\":\n\"$last-@P/Short-1\"}", "33.json:2: a former value reads"},
        {"{\"A\":\n\"$last@P/X@Q/Y\"}", "34.json:2: a former value reads"},
        {"{\"A\":\n{\"$last\": {\"$last@/HP\": 1}}}", "35.json:2: what stands until a value was sent is a value"},
        {"{\"A\": {\"$last by T\": [{\"T\": 1, \"I\": {\"N\":\n\"$last*2\"}}]}}", "36.json:2: a former value reads"},
        {R"({"$include": "shared/farther"})", ": a former value reads"},
        {R"({"$include": "shared/loop"})", "back.json:2: shared/loop.json ends up including itself"},
        {"{\"A\":\n\"$last with 2:@Coin\"}", "39.json:2: records are edited by"},
        {"{\"A\": [\n{\"$last\": 1}]}",
         "40.json:1: the reply would send a form as a key, at A/0/$last: a former value"},
        {"{\"A\":\n{\"$cases\": [{\"reply\": 1}], \"B\": 2}}", "41.json:2: \"$cases\" stands alone"},
        {"{\"A\":\n{\"$cases\": []}}", "42.json:2: \"$cases\" stands alone"},
        {"{\"A\": {\"$cases\": [\n{\"sent\": {\"G/C\": 1}, \"reply\": 1}]}}",
         "43.json:2: the last case of \"$cases\" has no"},
        {"{\"A\": {\"$cases\": [\n{\"reply\": 1}, {\"reply\": 2}]}}", "44.json:2: only the last case"},
        {"{\"A\": {\"$cases\": [\n{\"when\": {\"X\": 1}, \"reply\": 1}, {\"reply\": 2}]}}",
         "45.json:2: a case of \"$cases\" chooses by what was sent"},
        {"{\"A\": {\"$cases\": [\n{\"sent\": {\"G/C\": 1}}, {\"reply\": 2}]}}",
         "46.json:2: a case of \"$cases\" holds"},
        {"{\"A\": {\"$cases\": [{\"sent\":\n{\"Coin\": 1}, \"reply\": 1}, {\"reply\": 2}]}}",
         "47.json:2: \"sent\" takes"},
        // A case that is not taken is read all the same.
        {"{\"A\": {\"$cases\": [{\"sent\": {\"G/C\": 1}, \"reply\":\n{\"$include\": \"nowhere\"}}, {\"reply\": 2}]}}",
         "48.json:2: no reply folder holds nowhere.json"},
        {R"({"$include": "shared/self"})", "self.json:2: shared/self.json includes itself, and no reply folder below"},
        {R"({"$include": "shared/start"})", "beside.json:1: shared/start.json ends up including itself"},
    };
    for (int action = 0; const auto& [text, message] : cases) {
        const std::string key = std::to_string(action++);
        write("base/" + key, text);
        EXPECT_THAT([&] { answer(key); }, testing::ThrowsMessage<Mistake>(testing::HasSubstr(message)));
    }
    // A time too far off for 64 bits of seconds.
    std::string farOff = R"({"T": "$now)";
    for (int term = 0; term < 30000; ++term) {
        farOff += "+4294967295d";
    }
    write("base/far", farOff + "\"}");
    EXPECT_THAT([&] { answer("far"); },
                testing::ThrowsMessage<Mistake>(testing::HasSubstr("far.json:1: a time reads")));
}

TEST(SampleReplies, EverySetIsSound) {
    for (const auto& set : std::filesystem::directory_iterator(getSampleRepliesFolder())) {
        ReplyBook book;
        book.getSets().add(getSampleRepliesFolder() + "/veteran");
        if (set.path().filename() != "veteran") {
            book.getSets().add(set.path());
        }
        EXPECT_NO_THROW(book.checkFiles()) << set.path();
    }
}

} // namespace
} // namespace desktop
