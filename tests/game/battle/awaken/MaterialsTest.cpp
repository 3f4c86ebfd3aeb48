/*
 * Builds small bags of cards from a table and checks which of them are chosen as materials for the
 * next awakening step of the first card. The cards get their place in the list as user id, so an
 * expected pair names places in the row, with 0 for a slot that stays empty.
 */
#include "game/battle/awaken/Materials.h"

#include "tests/support/PlayFixture.h"

namespace game::awakening {
namespace {

using AwakeningMaterials = test::PlayTest;

struct Owned {
    int id;
    int level;
    ZUserCard::Features features{};
};

TEST_F(AwakeningMaterials, TheChoiceTakesTheLeastValuableAndNoCardTwice) {
    play("include common/login.steps");
    // The Garuda's first feature takes any gecko; its third one gecko of level 10 and another.
    constexpr int kGaruda = 3005;
    constexpr int kGecko = 3001;
    const struct {
        const char* what;
        std::vector<Owned> cards;
        Materials expected;
    } cases[] = {
        {"the lowest level", {{kGaruda, 10}, {kGecko, 4}, {kGecko, 2}, {kGecko, 3}}, {3, 0}},
        {"the last of equals", {{kGaruda, 10}, {kGecko, 2}, {kGecko, 2}}, {3, 0}},
        {"fewer features", {{kGaruda, 10}, {kGecko, 10}, {kGecko, 10, {1, 0, 0}}}, {2, 0}},
        {"one card for two slots", {{kGaruda, 10, {1, 1, 0}}, {kGecko, 10}}, {2, 0}},
        {"two cards for two slots", {{kGaruda, 10, {1, 1, 0}}, {kGecko, 10}, {kGecko, 10}}, {3, 2}},
        {"too low a level", {{kGaruda, 10, {1, 1, 0}}, {kGecko, 9}}, {0, 2}},
        {"fully awakened", {{kGaruda, 10, {1, 1, 1}}, {kGecko, 10}}, {0, 0}},
    };
    for (const auto& test : cases) {
        ZUserBag::Cards::List cards;
        for (const Owned& owned : test.cards) {
            cards.push_back(make<ZUserCardObject>(owned.id, owned.level));
            // Ids count from 1 because the size is read after the push. In "the lowest level" the
            // geckos of level 4, 2 and 3 get ids 2, 3 and 4, so the expected {3, 0} is the one of
            // level 2.
            cards.back()->setUserId(static_cast<int>(cards.size()));
            cards.back()->setFeature(owned.features);
        }
        const auto bag = make<ZUserBag>();
        bag->updateCardList(std::move(cards));
        // Card 1 is the Garuda in every row. With two features set, a gecko of level 9 fails the
        // first slot but fits the second, which gives {0, 2}.
        EXPECT_EQ(chooseMaterials(*bag, *bag->cardByUId(1)), test.expected) << test.what;
    }
}

} // namespace
} // namespace game::awakening
