/*
 * Follows the frame beside the picture through the first start and onto the loading screen. Each
 * test takes the colour of one margin pixel on the title screen and compares later screens with
 * it, so a window that covers or drops the frame shows up as a changed pixel.
 */
#include "platform/render/Renderer.h"
#include "tests/support/Pictures.h"
#include "tests/support/PlayFixture.h"

namespace {

using engine::Rgba;

/// On a screen of 1136 x 640 the side frames fill margins of 44 points.
class SideFrames : public test::PlayTest {
protected:
    /// Halfway up the left margin.
    static Rgba leftMargin() {
        // The margin is 44 points wide, so x = 40 lies just inside it, and y = 320 is half of 640.
        const engine::Image picture = engine::renderer().takePicture().value();
        return test::pixelAt(picture, 40, 320);
    }

    /// The frame as the title screen shows it.
    Rgba launch(std::string_view flags) {
        play(std::string("flags --size 1136x640 ").append(flags).append("\nuntil ZLoginMainWindow"));
        const Rgba frame = leftMargin();
        // A black margin here would make the later comparisons pass with no frame at all.
        EXPECT_FALSE(test::isNear(frame, {0, 0, 0, 255}, 8)) << "the title screen shows no frame";
        return frame;
    }
};

TEST_F(SideFrames, StayInViewThroughTheFirstStart) {
    const Rgba frame = launch("--replies newcomer");
    play("include account/register.steps");
    EXPECT_TRUE(test::isNear(leftMargin(), frame)) << "the choice of an avatar";
    play(R"(tap m_pSelectBtn#1
            tap onOKClick
            until visible ~"Long ago"
            wait 2)");
    EXPECT_TRUE(test::isNear(leftMargin(), frame)) << "the story";
    play("until visible ~\"same banner\"\nuntil played 104.mp3\nwait 1.2");
    EXPECT_TRUE(test::isNear(leftMargin(), frame)) << "the staged battle";
    play("until text m_pLastTipInfo \"Your journey begins...\"");
    EXPECT_TRUE(test::isNear(leftMargin(), frame)) << "the closing caption";
}

TEST_F(SideFrames, StandBesideTheLoadingScreen) {
    const Rgba frame = launch("");
    play(R"(include campaign/stages.steps
            hold 401
            tap m_pBtnBattle
            until ZLoadingWindow)");
    EXPECT_TRUE(test::isNear(leftMargin(), frame));
}

} // namespace
