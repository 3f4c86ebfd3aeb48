/*
 * Checks the colour that a temple reward's item id gives, with white for whatever has no colour of
 * its own.
 */
#include "game/modes/temple/ZTempleRewardCell.h"
#include "tests/support/SampleTables.h"

#include <gtest/gtest.h>

namespace game {
namespace {

TEST(TempleRewardCell, ColoursStonesByKindAndMagicsByStars) {
    const test::SampleTables tables;
    struct Case {
        int item;
        Color color;
    };
    // For these magics the hundreds digit follows the stars: 9307 shares its colour with stone 21,
    // 9401 with 22 and 9501 with 23.
    const Case cases[] = {
        {21, {16, 195, 239}},   {22, {245, 84, 255}},   {23, {254, 174, 2}},    {1, colors::kWhite},
        {9000, colors::kWhite}, {9102, colors::kWhite}, {9203, {223, 254, 0}},  {9307, {16, 195, 239}},
        {9401, {245, 84, 255}}, {9501, {254, 174, 2}},  {9999, colors::kWhite},
    };
    for (const Case& given : cases) {
        EXPECT_EQ(ZTempleRewardCell::getColorFromPropId(given.item), given.color) << given.item;
    }
}

} // namespace
} // namespace game
