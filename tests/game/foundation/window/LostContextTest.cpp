/// A new GL context must bring back every texture, label, shader and off-screen drawing as it was.

#include "platform/render/Renderer.h"
#include "tests/support/BattleFixture.h"
#include "tests/support/Pictures.h"

namespace {

class AfterALostContext : public test::BattleTest {
protected:
    void SetUp() override {}

    void expectSamePicture() {
        const auto before = engine::renderer().takePicture();
        getSession().loseContext();
        const auto after = engine::renderer().takePicture();
        ASSERT_TRUE(before && after);
        EXPECT_TRUE(test::looksLike(*after, *before, test::kExact));
    }
};

TEST_F(AfterALostContext, TheCityAndAListLookTheSame) {
    play("include common/login.steps\nwait 1");
    expectSamePicture();
    play(R"(tap m_pBtnMenu#203
            tap m_pBtnConfigCard
            until ZConfigCardWindow
            drag m_pCellTable -90 0)");
    expectSamePicture();
}

TEST_F(AfterALostContext, TheGuideKeepsItsDimmingAndItsHole) {
    play("flags --replies newcomer\ninclude account/first-start.steps");
    expectSamePicture();
}

TEST_F(AfterALostContext, ABattleLooksTheSame) {
    // NOLINTNEXTLINE(bugprone-parent-virtual-call): only this test of the fixture sets up a battle.
    BattleTest::SetUp();
    start();
    play("until within 60 text m_pRoundCount 4\nwait 0.8");
    expectSamePicture();
}

} // namespace
