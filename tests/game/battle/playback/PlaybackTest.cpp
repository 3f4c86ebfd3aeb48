/*
 * Plays battle records and compares the state of the battlefield with what the records must add up
 * to. The field is written out as one line of text for each side, built from the cards on screen
 * and the animations looping on them, so a single comparison covers places, figures, buffs and
 * graves. Further tests compare the cards in a battle with the player's deck and hero table, and
 * feed playback odd, huge and broken records.
 */
#include "Classes/Zolta-Animation/ZtCharaInst.h"
#include "Classes/Zolta-Animation/ZtCharactorManager.h"
#include "Classes/widgets/ZRichLabelTTF.h"
#include "game/battle/cards/ZCardBattleCell.h"
#include "game/battle/cards/ZMagicCell.h"
#include "game/foundation/config/ModeTables.h"
#include "game/foundation/config/PlayerTables.h"
#include "game/foundation/model/ZPlayer.h"
#include "game/foundation/model/ZUserBag.h"
#include "game/foundation/ui/ZUIHelper.h"
#include "platform/layout/LayoutReader.h"
#include "platform/text/Label.h"
#include "tests/support/BattleFixture.h"
#include "tests/support/SampleTables.h"

#include <algorithm>
#include <iterator>
#include <set>
#include <string>
#include <vector>

namespace game {
namespace {

using enum ZSeqType;
using zolta_animation::ZtCharaInst;

/// The animations that play directly inside a node, each after a plus.
std::string loopsIn(const Node& holder) {
    std::string names;
    for (const auto& child : holder.getChildren()) {
        if (const auto* animation = dynamic_cast<ZtCharaInst*>(child.get())) {
            // An animation with no current name still leaves a bare plus, so that it does not go
            // unnoticed.
            names += "+" + animation->getCurrentAnimationName().value_or("");
        }
    }
    return names;
}

/// The cards from left to right, as `show` describes each, and then the loops on the place itself.
std::string describe(const Node& place, std::string (*show)(TappableCard&)) {
    // The order of the children need not be the order on screen, so the cards are sorted by their
    // x. A multimap keeps two cards that share a position, where a map would lose one.
    std::multimap<float, std::string> cards;
    for (const auto& child : place.getChildren()) {
        if (auto* card = dynamic_cast<TappableCard*>(child.get())) {
            cards.emplace(card->getPosition().x,
                          std::to_string(card->getUserId()) + show(*card) + loopsIn(*card->getBuffNode()));
        }
    }
    std::string text;
    for (const auto& [x, card] : cards) {
        // The space after each card also sets the place's own loops apart: "6 1 +lock_b" is a lock
        // on the grave, "1+lock_b" would be one on card 1.
        text += card + " ";
    }
    return text + loopsIn(place);
}

class Playback : public test::BattleTest {
protected:
    /// "hero | lane, with each card's place, attack and hit points | waiting row, with countdowns | grave".
    static std::string field(int side) {
        const auto fighting = [](TappableCard& card) {
            // Places are 73 apart, so an x of 146 prints as @2. A card caught between two places
            // prints a fraction and fails the comparison.
            return fmt::format("@{}:{}/{}", card.getPosition().x / 73, card.getLabelAttack()->getString(),
                               card.getLabelHP()->getString());
        };
        const auto waiting = [](TappableCard& card) { return fmt::format("({})", card.getRound()); };
        // Fallen cards should be gray. One that is not gets an exclamation mark, which no expected
        // text contains.
        const auto fallen = [](TappableCard& card) { return std::string(card.isBlack() ? "" : "!"); };
        return fmt::format("{} | {}| {}| {}", window().m_pHeroHp[side]->getString(),
                           describe(*window().m_pCardBattle[side], fighting),
                           describe(*window().m_pCardWait[side], waiting), describe(*window().m_pGrave[side], fallen));
    }

    /// Adds records to a battle that has run out of them, and plays them.
    void playOn(const std::string& records) {
        playback().setBattleSeq(test::json("[" + records + "]"));
        playOut();
    }
};

TEST_F(Playback, TheSampleBattleShowsEveryTypeAndAddsUp) {
    std::set<ZSeqType> types;
    // Registered before the start, because the reply to that very request is to be examined. A
    // record that cannot be parsed makes value() throw.
    onSuccess(ZBattleRequest::kStarted, [&types](DataView reply) {
        for (const DataView record : reply["Seq"]) {
            types.insert(parse2seq(record).value().type);
        }
    });
    controller().setLevelID(1011);
    start();
    EXPECT_EQ(types.size(), kSeqTypeCount);
    // Counted once the battle has started. The same figure is expected before the end, so playback
    // may not read any layout file while it runs.
    const std::size_t layoutsRead = LayoutReader::getFilesRead();

    pauseBefore(MagicAtCards);
    play("expect text m_pRoundCount 5\nshot battle-round-5.png");
    // "2@1:600/714+freeze_b" is card 2 in the second place, with 600 attack, 714 hit points and a
    // freeze looping on it. Behind the next bar, "4(2)" is card 4 waiting with a countdown of 2.
    EXPECT_EQ(field(0), "5100/5100 | 1@0:222/186 2@1:600/714+freeze_b 3@2:448/1164 | 4(2) 5(2) | 6 ");
    EXPECT_EQ(field(1), "1178/2000 | -1@0:210/530 -2@1:386/828 | -3(1) -4(1) 0(3) | ");
    playback().setPause(false);
    play("wait 1.8\nshot battle-magic.png");

    pauseBefore(TidyLanes);
    play("expect text m_pRoundCount 6\nshot battle-round-6.png");
    // Card 1 has fallen and place 0 is still empty, as the pause comes just before the lanes close
    // up. At the next stop cards 2 and 3 have moved from places 1 and 2 to 0 and 1.
    EXPECT_EQ(field(0), "4610/5100 | 2@1:600/604 3@2:448/648+freeze_b | 4(1) 5(1) | 6 1 +lock_b");
    EXPECT_EQ(field(1), "680/2000 | -1@0:210/258 -2@1:386/668+poison_b -3@2:406/1224 -4@3:340/900 | 0(2) | ");

    pauseBefore(EffectOnGrave);
    EXPECT_EQ(field(0), "4810/5100 | 2@0:600/724 3@1:448/648 4@3:860/1910 | | 6 1 +lock_b");
    EXPECT_EQ(field(1), "680/2000 | -2@0:386/548+poison_b -3@1:406/640+burn_b 0@2:243/674 | -4(1) | -1 ");

    pauseBefore(End);
    EXPECT_EQ(LayoutReader::getFilesRead(), layoutsRead);
    // Card 1 is back from the grave as the last in the lane, and card 4 has moved from place 3 to
    // 2, closing the gap seen at the stop before.
    EXPECT_EQ(field(0), "4810/5100 | 2@0:650/338 3@1:498/648 4@2:910/1910 1@3:222/396 | | ");
    EXPECT_EQ(field(1), "0/2000 | 0@0:243/434 | -4(0)+cd_0 | -1 -2 -3 ");

    playback().setPause(false);
    play("until ZBattleReward\nwait 1.5\nshot battle-won.png\nexpect played 330.mp3");
    // The reward window shows the pass condition of the level set before the start.
    EXPECT_TRUE(find<Label>("\"" + ZLevel::levels[1011].passCondition + "\"").isShown());
}

/// A card as "type Lv level attack/hp", a magic as "type Lv level".
std::string cardLabel(int type, int level, int attack, int hp) {
    return fmt::format("{} Lv{} {}/{}", type, level, attack, hp);
}
std::string magicLabel(int type, int level) {
    return fmt::format("{} Lv{}", type, level);
}

/// The hit points that the hero table gives the player at his level.
int tableHeroHp() {
    // Reads the level at the time of the call, so it has to be called after any reply that changes
    // the level.
    return ZHero::forLevel(ZUserBag::getInstance()->getPlayer()->getLevel()).hp;
}

/// What a battle's start record tells of the player's side.
DataView playerSide(DataView reply) {
    return reply["Seq"].at(0)["B"]["0"];
}

/// The cards and magics that the player's side brings to a battle.
std::multiset<std::string> playerSideOf(DataView reply) {
    const DataView side = playerSide(reply);
    // A multiset, because a side may bring the same card twice and both must be accounted for.
    std::multiset<std::string> items;
    for (const DataView card : side["C"]) {
        items.insert(cardLabel(card["T"].asInt(), card["L"].asInt(), card["A"].asInt(), card["H"].asInt()));
    }
    for (const DataView magic : side["M"]) {
        items.insert(magicLabel(magic["T"].asInt(), magic["L"].asInt()));
    }
    return items;
}

/// A deck of the bag, its cards at their awakened attack and hit points.
std::multiset<std::string> deckOf(std::size_t group) {
    const ZUserBag& bag = *ZUserBag::getInstance();
    std::multiset<std::string> deck;
    for (const int uid : bag.getCardGroup().at(group)) {
        // Every uid in a group has to belong to a card in the bag, as the result is used without a
        // check.
        const ZUserCardObject& card = *bag.cardByUId(uid);
        deck.insert(cardLabel(card.record().id, card.getLevel(), card.getAttackPower(), card.getHp()));
    }
    for (const int uid : bag.getMagicGroup().at(group)) {
        const ZUserMagicObject& magic = *bag.magicByUId(uid);
        deck.insert(magicLabel(magic.record().id, magic.getLevel()));
    }
    return deck;
}

/// A reply of the short battles that has only their blows.
std::string shortBattle(const std::string& blows) {
    // The blows take the place of the whole record list, and no start record is written here.
    return R"({"ACTION_COM": 0, "BattleID": 9, "Seq": [{"$include": ")" + blows + R"("}]})";
}

TEST_F(Playback, EachDecksBattlesFightWithThatDecksCards) {
    // The sample's stage battle (an empty reply), short battles and lost battle follow the deck in use, the first at
    // log-in. Each deck is chosen as the deck window chooses it.
    ASSERT_EQ(ZUserBag::getInstance()->getCurrGroupIndex(), 0);
    std::vector<std::multiset<std::string>> sides;
    std::vector<int> heroes;
    // Called at the start of each battle. It fills the lists outside the loop, which are emptied
    // for each deck.
    onSuccess(ZBattleRequest::kStarted, [&sides, &heroes](DataView reply) {
        sides.push_back(playerSideOf(reply));
        heroes.push_back(playerSide(reply)["H"]["H"].asInt());
    });
    // The bag starts on deck 0, so this order makes each step a real change and also tests the way
    // back to the first deck.
    for (const int group : {1, 2, 0}) {
        ZWindow::post(ZConfigRequest::create(ZConfigType::Group, group));
        // The deck in use changes only after the request is answered, and a battle started sooner
        // could still be given the old one.
        ASSERT_TRUE(
            getSession().waitUntil([group] { return ZUserBag::getInstance()->getCurrGroupIndex() == group; }, 5));
        sides.clear();
        heroes.clear();
        controller().setLevelID(1011);
        start();
        start(shortBattle("shared/battle-blows"));
        start(R"({"$include": "shared/battle-lost"})");
        ASSERT_EQ(sides.size(), 3U) << group;
        const std::multiset<std::string> deck = deckOf(static_cast<std::size_t>(group));
        for (const auto& side : sides) {
            std::vector<std::string> strangers;
            // Leaves what the battle has and the deck lacks. Both sets are sorted, as the
            // algorithm needs, and duplicates count: two equal cards against one in the deck leave
            // one stranger. Deck cards that a short battle leaves out are no error.
            std::ranges::set_difference(side, deck, std::back_inserter(strangers));
            EXPECT_THAT(strangers, testing::IsEmpty()) << "deck " << group + 1;
        }
        EXPECT_THAT(heroes, testing::Each(tableHeroHp())) << "deck " << group + 1;
    }
}

TEST_F(Playback, TheHeroFightsWithTheHeroTablesHitPointsForTheLevelLastSent) {
    std::vector<int> heroes;
    onSuccess(ZBattleRequest::kStarted,
              [&heroes](DataView reply) { heroes.push_back(playerSide(reply)["H"]["H"].asInt()); });
    for (const int level : {1, 12, 119, 120, 130}) {
        // The doubled braces come out as single ones, and the remaining pair takes the level. This
        // reply sets the player's level.
        start(
            fmt::format(R"({{"$include": "shared/battle-won", "UserInfo": {{"HeroInfo": {{"Level": {}}}}}}})", level));
        // This reply carries no level of its own, so its hero must follow the one sent just
        // before. heroes.back() is the figure from this battle.
        start(shortBattle("shared/battle-blows"));
        EXPECT_EQ(heroes.back(), ZHero::forLevel(level).hp) << level;
    }
}

TEST_F(Playback, TheLostBattleTakesAllTheHerosHitPoints) {
    start(R"({"$include": "shared/battle-lost"})");
    pauseBefore(End);
    EXPECT_EQ(field(0), fmt::format("0/{} | | | ", tableHeroHp()));
}

/// A stage battle of another deck than the first, and both sides' fields as it ends: what the player's hero has lost
/// of the hero table's hit points, then the player's lane, waiting row and grave.
struct StageEnd {
    const char* record;
    // Kept as a loss because the full hit points depend on the player's level: for 546 the field
    // must begin with the table's figure less 546.
    int heroLoss;
    // This text starts after the hero's hit points, which the test puts in front. The foe's text
    // below is the whole field, hero included.
    const char* player;
    const char* foe;
};

class AnotherDecksStage : public Playback, public testing::WithParamInterface<StageEnd> {};

TEST_P(AnotherDecksStage, AddsUpToTheWin) {
    controller().setLevelID(1011);
    start(fmt::format(R"({{"$include": "{}"}})", GetParam().record));
    pauseBefore(End);
    const int hp = tableHeroHp();
    EXPECT_EQ(field(0), fmt::format("{}/{} | {}", hp - GetParam().heroLoss, hp, GetParam().player));
    EXPECT_EQ(field(1), GetParam().foe);
    playback().setPause(false);
    play("until ZBattleReward\nexpect visible \"Victory!\"");
}

// Graves are listed by position, so "-3 -1 -2" is no sorting by uid. A lane may end with a gap, as
// with the foe's card -4 in place 1.
INSTANTIATE_TEST_SUITE_P(
    Playback, AnotherDecksStage,
    testing::Values(StageEnd{"shared/deck2-battles#Stage", 546,
                             "1@0:600/1160 2@1:490/740 3@2:364/1120 4@3:350/1018 5@4:770/2120 | | ",
                             "0/2000 | -4@1:340/410 | 0(1) | -3 -1 -2 "},
                    StageEnd{"shared/deck3-battles#Stage", 150,
                             "1@0:222/156 2@1:260/324 3@2:235/184 4@3:241/148 5@4:200/484 | | +lock_b",
                             "0/2000 | -1@0:210/206 -2@1:386/248 -3@2:406/1049 -4@3:340/659 | 0(1) | "}));

TEST_F(Playback, EveryAnimationThatATableNamesExists) {
    startWith(R"({"P": "0_0_27"})");
    const auto expectAll = [](std::string_view character, std::initializer_list<std::string> names) {
        ZtCharaInst* instance =
            zolta_animation::ZtCharactorManager::SharedCharactorManager()->createInstanceOfId(character, nullptr);
        for (const std::string& name : names) {
            // A table entry may name no animation at all, which is no error.
            EXPECT_TRUE(isNone(name) || instance->getAnimationByName(name)) << name;
        }
    };
    for (const auto& [id, skill] : ZSkill::skills) {
        expectAll("effect", {skill.targetAnimation, skill.effectAnimations[0], skill.effectAnimations[1]});
    }
    for (const auto& [id, buff] : ZBuff::buffs) {
        expectAll("effect", {buff.loopAnimation, buff.triggerAnimation, buff.endAnimation});
    }
    for (const auto& [id, levels] : ZMagic::magics) {
        // Looks at the first level of each magic, so a list of levels must not be empty.
        expectAll("magic", {levels.front().flightAnimation});
    }
}

TEST_F(Playback, TheLanesScrollToWhoeverActsOrIsHit) {
    std::string cards;
    // The filler record in front lets each record added below begin with a comma.
    std::string records = R"({"P": "0_0_27"})";
    for (int id = 1; id <= 8; ++id) {
        cards += fmt::format(R"({}{{"CID": {}, "T": 1001, "A": 5, "H": 10}})", id > 1 ? "," : "", id);
        records += fmt::format(R"(, {{"P": "0_0_6", "C": {0}}}, {{"P": "0_0_7", "C": {0}}})", id);
    }
    startWith(records, R"({"0": {"C": [)" + cards + "]}}");
    playOut();

    // The lane shows five places and keeps its scroll from one record to the next, so the order
    // matters. A hit scrolls just far enough: place 7 puts 3 in front, place 3 is already in view,
    // place 2 becomes the first. An attacker is brought to the middle within the lane's limits:
    // place 1 gives 0, place 5 gives 3. The last record returns to the start.
    const std::pair<const char*, int> firstInView[] = {
        {R"({"P": "0_0_19", "C": 8, "H": 1})", 3}, {R"({"P": "0_0_19", "C": 4, "H": 1})", 3},
        {R"({"P": "0_0_19", "C": 3, "H": 1})", 2}, {R"({"P": "0_0_14", "A": 2, "H": 1})", 0},
        {R"({"P": "0_0_14", "A": 6, "H": 1})", 3}, {R"({"P": "0_1_5"})", 0},
    };
    for (const auto& [record, place] : firstInView) {
        playOn(record);
        // Both lanes scroll together, even though the opponent's is empty.
        for (const Node* lane : window().m_pCardBattle) {
            EXPECT_FLOAT_EQ(lane->getPosition().x, static_cast<float>(-73 * place)) << record;
        }
    }
}

TEST_F(Playback, ChangesFloatUpInTheirOwnStyleAndHiddenHitPointsStayHidden) {
    startWith(R"({"P": "0_0_6", "C": 1}, {"P": "0_0_7", "C": 1})", R"({"T": 13})");
    playOut();
    // Positive figures take away and negative ones add. Card 1 starts at 600/1160 and goes through
    // 1155, 1160 and 1165 hit points, then to 605 attack, which is the field expected at the end.
    const std::pair<const char*, const char*> signs[] = {
        {R"({"P": "0_0_19", "C": 1, "H": 5})", "P_-.png"},
        {R"({"P": "0_0_19", "C": 1, "H": -5})", "J_+.png"},
        {R"({"P": "0_0_19", "C": 1, "H": -5, "A": 0})", "B_+.png"},
        {R"({"P": "0_0_20", "C": 1, "A": -5})", "B_+.png"},
        {R"({"P": "0_1_18", "H": 5})", "P_-.png"},
    };
    for (const auto& [record, sign] : signs) {
        playback().setBattleSeq(test::json(fmt::format("[{}]", record)));
        // Each number must be gone before the next record, since the picture is looked for in the
        // first number on screen.
        play(fmt::format("until within 1 picture ZBattleNumber[0] {}\nuntil within 1 absent ZBattleNumber", sign));
    }
    EXPECT_EQ(field(0), "5100/5100 | 1@0:605/1165 | | ");
    // The opponent's hero was hit too, but its figure stays masked.
    EXPECT_EQ(field(1), "???? | | | ");
    EXPECT_EQ(find<ZCardBattleCell>("ZCardBattleCell").getLabelHP()->getColor(), (Color{0, 255, 255}));
}

TEST_F(Playback, AMagicFliesOnceAndTurnsGrayWhenSpent) {
    const std::string cast = R"({"P": "0_0_26", "A": 101, "T": []})";
    startWith(cast, R"({"0": {"M": [{"ID": 101, "T": 9101}]}})");
    play("until visible ZMagicFireCell");
    playOut();
    // The glow left by the first cast stays on the window until the magic is spent.
    EXPECT_EQ(loopsIn(*window().getLayoutRoot()), "+fb_buffstone");

    playback().setBattleSeq(test::json("[" + cast + "]"));
    // The second cast shows no flight but still counts. The third is the last, turns the magic and
    // its slot gray and removes the glow.
    play("wait 0.6\nexpect absent ZMagicFireCell");
    playOut();
    EXPECT_FALSE(find<ZMagicCell>("ZMagicCell").isBlack());

    playOn(cast);
    EXPECT_TRUE(find<ZMagicCell>("ZMagicCell").isBlack());
    const auto* slot = window().m_pMagics[kPlayerSide]->childAt<ZGrayProtocol>(0);
    EXPECT_TRUE(slot && slot->isBlack());
    EXPECT_EQ(loopsIn(*window().getLayoutRoot()), "");
}

TEST_F(Playback, AMagicWithoutFlightOrGlowStillCountsItsCasts) {
    startWith(R"({"P": "0_0_27"})", R"({"0": {"M": [{"ID": 101, "T": 9308}]}})");
    playOut();
    for (int cast = 1; cast <= 3; ++cast) {
        playback().setBattleSeq(test::json(R"([{"P": "0_0_35", "A": 101, "T": 1}])"));
        // With no flight to watch, the skill's name is the sign that the cast was played, and it
        // must come up within 0.4 seconds.
        play(fmt::format("until within 0.4 visible \"{}\"\nexpect absent ZMagicFireCell", ZSkill::skills[200500].name));
        playOut();
        EXPECT_EQ(find<ZMagicCell>("ZMagicCell").isBlack(), cast == 3);
    }
}

TEST_F(Playback, CardOneAndGraveOneKeepTheirOwnBuffs) {
    // Card 1 and grave 1 both carry a buff with B 7. When the card falls its own buff may go, but
    // the grave's must stay until the record that removes it.
    startWith(R"({"P": "0_0_6", "C": 1}, {"P": "0_0_7", "C": 1}, {"P": "0_0_24", "C": 1, "B": 7, "ID": 1},
                 {"P": "0_1_31", "G": 1, "B": 7, "ID": 6}, {"P": "0_0_9", "C": 1})");
    playOut();
    EXPECT_EQ(field(1), "600/600 | | | +lock_b");
    playOn(R"({"P": "0_1_32", "G": 1, "B": 7})");
    EXPECT_EQ(field(1), "600/600 | | | ");
}

TEST_F(Playback, ACardComesBackFromItsGraveHoweverSlowTheFrames) {
    startWith(R"({"P": "0_0_6", "C": 1}, {"P": "0_0_7", "C": 1}, {"P": "0_0_9", "C": 1}, {"P": "0_0_11", "C": 1},
                 {"P": "0_0_4"})");
    // Frames of 0.6 seconds can jump over several stages of the card's fall and return at once. It
    // must still end in place 0 with its full figures.
    getSession().wait(10, 0.6);
    EXPECT_EQ(field(0), "5100/5100 | 1@0:600/1160 | | ");
}

TEST_F(Playback, NonsenseIsPassedOverAndTheEndStillComes) {
    // Type 777 is not a known card, yet card 9 still takes its place in the waiting row. The two
    // magics get no cell at all.
    startWith(R"({"P": "0_0_6", "C": 1}, {"P": "0_0_7", "C": 1}, {"P": "0_0_6", "C": 9})", R"({"0": {
        "C": [{"CID": 1, "T": 3004, "A": 600, "H": 1160}, {"CID": 9, "T": 777, "W": 1}],
        "M": [{"ID": 101, "T": 9101, "L": 5}, {"ID": 102, "T": 1}]}})");
    play("expect absent ZMagicCell");
    playOut();

    // In turn: a bare number, an empty record, a P that is too short, a type past the last, and a
    // P that is a list.
    std::string records = R"(7, {}, {"P": "0_0"}, {"P": "0_0_37"}, {"P": ["0_0_2"]})";
    // Starts at TidyWaitingRow to leave out the types before it, so that record type 2, which ends
    // the battle, comes only at the close.
    for (int type = static_cast<int>(TidyWaitingRow); type < kSeqTypeCount; ++type) {
        records +=
            fmt::format(R"(, {{"P": "0_2_{}", "C": 55, "A": 55, "T": 2, "H": 2, "G": -1, "S": 5, "B": 9}})", type);
    }
    // A known card, but no such side, skill, effect or buff.
    for (const int type : {14, 16, 17, 21, 22, 23, 25, 29, 30, 33, 34}) {
        for (const int skill : {5, 100201}) {
            records += fmt::format(R"(, {{"P": "0_0_{}", "C": 1, "A": 1, "T": 2, "H": -1, "G": 2, "S": {}, "I": 2}})",
                                   type, skill);
        }
    }
    // Enough filler to show up a playback that nests a call or spends a frame for each record it
    // passes over.
    for (int i = 0; i < 100'000; ++i) {
        records += R"(, {"P": "0_0_27"})";
    }
    playOn(records);
    EXPECT_EQ(field(0), "5100/5100 | 1@0:600/1160 | 9(0)+cd_0 | ");
    EXPECT_EQ(field(1), "600/600 | | | ");

    // Figures at the limits of int: taking -2147483648 from 1160 hit points would give 2147484808,
    // past the largest int of 2147483647. The last record ends the battle for a side that does not
    // exist.
    playOn(R"({"P": "0_0_19", "C": 1, "H": -2147483648}, {"P": "0_0_18", "H": -2147483648},
              {"P": "0_0_20", "C": 1, "A": 2147483647}, {"P": "0_9_2", "W": 7})");
    play("until ZBattleReward");
    // A winner of 7 is neither side and counts as the opponent's win.
    EXPECT_EQ(ZUIHelper::lastResult().winner, kOpponentSide);
}

} // namespace
} // namespace game
