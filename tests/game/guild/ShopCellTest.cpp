/// The guild shop's cells: what their set-up changes of the layout that they are read from.
#include "game/guild/shop/ZFactionShopWindow.h"
#include "platform/render/ColorLayer.h"
#include "platform/render/Sprite.h"
#include "platform/text/Label.h"
#include "tests/support/PlayFixture.h"
#include "tests/support/play/Screen.h"

#include <gmock/gmock.h>
#include <stdexcept>

namespace game {
namespace {

using ShopCell = test::PlayTest;

/// The first node of that name inside the cell; a missing one fails the test.
template <class T>
T& named(const Node& cell, std::string_view name) {
    T* found = nullptr;
    test::playing::forEachDescendant(cell, [&](Node& node) {
        if (!found && node.getName() == name) {
            found = dynamic_cast<T*>(&node);
        }
    });
    if (!found) {
        throw std::runtime_error(std::string(name) + " is missing");
    }
    return *found;
}

TEST_F(ShopCell, ItsSetUpPlacesThePricesAndGivesTheJobTextABoxThatWraps) {
    play(R"(include guild/hub.steps
            tap m_pBtnBuilding#5
            until ZFactionShopWindow)");
    const Node& shown = find("m_pShopTable[0][2]");
    // The layout as it is read, before the cell's own set-up.
    const Ref<ZFactionShopCell> read = make<ZFactionShopCell>();

    const auto& stone = named<Sprite>(shown, "m_pStone");
    EXPECT_FLOAT_EQ(stone.getPosition().x, named<Sprite>(*read, "m_pStone").getPosition().x + 5);
    EXPECT_EQ(stone.getFrameName(), "icon_a_12.png");
    EXPECT_FLOAT_EQ(named<ColorLayer>(shown, "m_pLine").getScaleY(), 0.5F);
    EXPECT_FLOAT_EQ(named<Label>(shown, "m_pScoreNeed").getPosition().x,
                    named<Label>(shown, "m_pOriPrice").getPosition().x);

    const auto& job = named<Label>(shown, "m_pDescTxt");
    EXPECT_THAT(job.getString(), testing::StartsWith("Elder、Master"));
    EXPECT_FLOAT_EQ(job.getDimensions().width, 65);
    EXPECT_FLOAT_EQ(job.getDimensions().height, 20);
    EXPECT_FLOAT_EQ(job.getFontSize(), 8);
    EXPECT_EQ(job.getHorizontalAlignment(), HorizontalAlignment::Center);
    EXPECT_EQ(job.getVerticalAlignment(), VerticalAlignment::Center);
}

} // namespace
} // namespace game
