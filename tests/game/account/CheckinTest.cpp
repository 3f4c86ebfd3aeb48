/*
 * Checks what the check-in window draws for a reward table of four days and where it puts the mark
 * on the current day. The table is pushed first, then the window is shown for a given day, and the
 * children of its parent node are sorted by type into day labels, separators and reward icons.
 */
#include "game/account/checkin/ZCheckinWindow.h"
#include "game/foundation/config/PlayerTables.h"
#include "platform/render/Sprite.h"
#include "platform/text/Label.h"
#include "tests/support/GameFixture.h"

using namespace game;

namespace {

using Checkin = test::GameTest;

/// A short table: a prop with its frame, a card, a fragment, and a prop whose frame no sheet holds.
TEST_F(Checkin, ShortTableDrawsItsDaysAllSeparatorsAndTheMarkOnToday) {
    logIn();
    constexpr int kFramelessProp = 799;
    ZProp::props.set(kFramelessProp, {.id = kFramelessProp, .kind = 1, .icon = "no-such-frame.png", .name = "Odd"});
    // The twelve numbers are four rows of three, each led by its day: 4, 799, 1 is day 4 with the
    // prop registered above.
    play(R"(push 666003 {"Daily": [1, 2, 100, 2, 1001, 1, 3, 10041, 5, 4, 799, 1]}
            wait 0.5)");
    ZCheckinWindow::show(2);
    play("until ZCheckinWindow\nwait 0.5");

    auto& parent = find<Node>("m_pParent");
    std::vector<const Label*> days;
    std::vector<const Sprite*> icons;
    int separators = 0;
    for (const Ref<Node>& child : parent.getChildren()) {
        // Hidden labels are left out, so the count of 4 below is that of the days on show.
        if (const auto* label = dynamic_cast<const Label*>(child.get()); label && label->isVisible()) {
            days.push_back(label);
        }
        if (dynamic_cast<const Label*>(child.get()) || dynamic_cast<const Sprite*>(child.get())) {
            continue;
        }
        for (const Ref<Node>& drawn : child->getChildren()) {
            const auto* sprite = dynamic_cast<const Sprite*>(drawn.get());
            ASSERT_TRUE(sprite);
            if (sprite->getFrameName() == "base_line2.png") {
                ++separators;
            } else {
                icons.push_back(sprite);
            }
        }
    }
    ASSERT_EQ(days.size(), 4U);
    EXPECT_EQ(days[3]->getString(), "4");
    // The separators do not depend on the table's length: four days still get all 24.
    EXPECT_EQ(separators, 24);
    ASSERT_EQ(icons.size(), 4U);
    const char* const frames[] = {"2.png", "base_reward.png", "base_reward.png", "base_reward.png"};
    for (std::size_t day = 0; day < icons.size(); ++day) {
        EXPECT_EQ(icons[day]->getFrameName(), frames[day]) << day;
        // The window was shown for 2, so the icons at indices 0, 1 and 2 are opaque and the one at
        // 3 is dimmed to 70.
        EXPECT_EQ(icons[day]->getOpacity(), day > 2 ? 70 : 255) << day;
    }
    EXPECT_EQ(find<Sprite>("m_pMark").getPosition(), (Point{195, 206}));

    // A day of the second row.
    ZCheckinWindow::show(7);
    play("wait 0.5");
    EXPECT_EQ(find<Sprite>("m_pMark").getPosition(), (Point{105, 176}));
}

} // namespace
