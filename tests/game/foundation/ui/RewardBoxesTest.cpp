/*
 * Plays the boxes that tell the player about level-ups, gifts and pass rewards, and those that
 * offer to share something. Parsed replies or direct calls open them, and some are held back until
 * ZMessageBox::setFree opens the gate. The play scripts then tap through the stages, read the
 * labels and check which commands are sent.
 */
#include "game/foundation/config/ZGameConfig.h"
#include "game/foundation/dialogs/ZHeavenBox.h"
#include "game/foundation/dialogs/ZSinaShareBox.h"
#include "game/foundation/model/UserInfoReader.h"
#include "game/foundation/model/ZPlayer.h"
#include "tests/support/GameFixture.h"
#include "tests/support/SampleTables.h"

namespace game {
namespace {

using test::json;

class RewardBoxes : public test::GameTest {
protected:
    void SetUp() override { logIn(); }

    // Sets the level to one below first, so that the parsed reply is a rise of exactly one level:
    // riseTo(15) goes from 14 to 15.
    static void riseTo(int level) {
        ZPlayer::currPlayer()->setLevel(level - 1);
        parseUserInfo(json(R"({"UserInfo": {"HeroInfo": {"Level": )" + std::to_string(level) + "}}}"));
    }

    // The wait lets the box become ready for taps, which it ignores at first.
    void closeRewardBox() { play("wait 0.7\ntap 240,160\nuntil absent ZHeavenBox"); }
};

TEST_F(RewardBoxes, ALevelUpWaitsForTheGateAndMarksWhatIsNew) {
    play("expect absent ZPlayerLevelUp");
    ZMessageBox::setFree(false);
    // The reply is parsed while the gate is shut, so the box has to be held back and appear after
    // setFree(true).
    riseTo(15);
    play("wait 1\nexpect absent ZPlayerLevelUp");
    ZMessageBox::setFree(true);
    play(R"(until text m_pLabel "Leadership +3\nHit points +100"
            expect text m_pTitle "Level 15!"
            expect text ZPlayerLevelUp/m_pActive "Room for 17 friends"
            wait 0.5
            shot level-up.png
            tap 240,160
            expect text m_pLabel "Card slots +1"
            expect hidden ZPlayerLevelUp/m_pActive
            tap 240,160
            expect contains m_pLabel "Now open"
            tap 240,160
            until absent ZPlayerLevelUp)");
    // The level-up leaves marks in the settings for what is new; level 15 brings a card slot but
    // no magic slot, whose mark stays 0.
    for (const int mark : {settings::kNewCardSlot, settings::kDeckButtonMark, 1109}) {
        EXPECT_EQ(ZGameConfig::getIntValue(mark), 1) << mark;
    }
    EXPECT_EQ(ZGameConfig::getIntValue(settings::kNewMagicSlot), 0);
}

TEST_F(RewardBoxes, ALevelUpSkipsTheStagesWithNothingToTell) {
    // Level 12 goes from the first stage straight to what is now open. Level 13 has the first
    // stage alone, so one tap ends it and no deck mark is set.
    riseTo(12);
    play(R"(wait 1
            tap 240,160
            expect contains m_pLabel "Now open"
            tap 240,160
            until absent ZPlayerLevelUp)");
    riseTo(13);
    play("wait 1\ntap 240,160\nuntil within 1 absent ZPlayerLevelUp");
    EXPECT_EQ(ZGameConfig::getIntValue(settings::kDeckButtonMark), 0);
}

TEST_F(RewardBoxes, AKeepersGiftShowsAtMostTwoItemsAndIgnoresEarlyTaps) {
    // A message with nothing below it stands in the short frame, under that frame's title.
    for (const auto& [items, shown, title] : {std::tuple{"[]", "0", "m_pShortTitle"},
                                              {"[1005]", "1", "label_title"},
                                              {"[1005, 94011, 41]", "2", "label_title"}}) {
        ZHeavenBox::show(json(R"({"Prop": )" + std::string(items) + "}"), ZHeavenBox::Gift::Items);
        // The first tap comes too early and must not close the box.
        play(R"(tap 240,160
                wait 1.3
                shot reward-gift.png
                expect text ZHeavenBox/)" +
             std::string(title) + " \"From Fortune Sage\"\nexpect count ZHandBookCell " + std::string(shown));
        closeRewardBox();
    }
}

TEST_F(RewardBoxes, PassBoxesWaitForTheGateWhileAnItemDoesNot) {
    ZMessageBox::setFree(false);
    const Ref<Dictionary> dungeon = json(R"({"Coin": 900, "Prop": [9401]})").asDictionary();
    ZHeavenBox::showDungeonPass(dungeon);
    // showDungeonPass takes Prop out of the caller's own dictionary, so the items can't be read
    // from it afterwards.
    EXPECT_FALSE(DataView(dungeon).has("Prop"));
    ZHeavenBox::showHeavenPass(json(R"({"Stone": 30, "Prop": [2005, 30051, 705]})"), 4);
    // Called last but shown first, since it does not wait for the gate; the two pass boxes then
    // follow in the order of their calls.
    ZHeavenBox::showReardNormal(41, 3);
    play(R"(until text m_pLabelMessage "You got Earth Bead x3."
            wait 1.3
            shot reward-item.png)");
    closeRewardBox();

    ZMessageBox::setFree(true);
    play(R"(until text m_pLabelMessage "You got: Coins +900"
            wait 0.7
            tap 240,160
            until text m_pLabelMessage "You got 30 stones."
            expect text ZHeavenBox/label_title "Tower 4 cleared"
            wait 1.3
            shot reward-pass.png
            expect count ZHandBookCell 3)");
    // The midpoint of the row, from the first cell's left edge to the last one's right, must be
    // the centre of the box.
    const engine::Rect first = find("ZHandBookCell@0").getWorldBox();
    const engine::Rect last = find("ZHandBookCell@2").getWorldBox();
    EXPECT_FLOAT_EQ((first.left() + last.right()) / 2, find("ZHeavenBox").getWorldBox().center().x);
}

TEST_F(RewardBoxes, OnlyAnOrdinaryFiveStarCardIsOfferedForSharing) {
    // A copy of the card is altered and put into the table: five stars, but of type NoMaterial,
    // which must not be offered.
    ZCard sage = ZCard::cards[3043];
    sage.stars = 5;
    sage.type = CardType::NoMaterial;
    ZCard::cards.set(sage.id, sage);
    ZSinaShareBox::onSendSinaShareCards(1004, sage.id, 0, 10051);
    play("wait 0.5\nexpect absent ZSinaShareBox");

    // Card 1004 brought no box above, so the card offered here comes from the second list.
    ZSinaShareBox::onSendSinaShareCards(json(R"({"Prop": [1004]})"), json(R"({"Prop": [3005, 1005]})"));
    play(R"(wait 1
            shot share-card.png
            tap ZSinaShareBox/onOkClick
            expect sent commands/1039 {"feedId": 3, "object": "การ์ด5ดาว: Garuda"})");

    bool wasCalled = false;
    // Given an action, the button runs it and no share command is sent.
    ZSinaShareBox::show("Share?", "", ZSinaType::Card, 1005, make<CallAction>([&] { wasCalled = true; }));
    play("tap ZSinaShareBox/onOkClick\nexpect unsent commands/1039");
    EXPECT_TRUE(wasCalled);
}

TEST_F(RewardBoxes, AnInvitationCarriesTheCode) {
    ZUserBag::getInstance()->setIvRid(0);
    EXPECT_THAT(ZSinaShareBox::invate()->getMessage(), testing::HasSubstr(ZPlayer::currPlayer()->getInvateCode()));
    play(R"(wait 1
            shot share-invitation.png
            expect text m_pReward None
            tap ZSinaShareBox/"Invite"
            expect sent commands/1035)");
}

} // namespace
} // namespace game
