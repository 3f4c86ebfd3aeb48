#include "tests/support/GameFixture.h"
#include "tests/support/LogCapture.h"

namespace {

using RegisteredClasses = test::GameTest;

TEST_F(RegisteredClasses, EachIsBuiltFromItsLayoutWithoutAMistake) {
    logIn();
    ASSERT_FALSE(game::registeredClasses().empty());
    for (const auto& registered : game::registeredClasses()) {
        const test::LogCapture log;
        const engine::Ref<engine::Node> node = registered.build();
        EXPECT_GT(node->getChildCount(), 0) << engine::classNameOf(*registered.type);
        EXPECT_THAT(log.lines(engine::Severity::Mistake), testing::IsEmpty()) << engine::classNameOf(*registered.type);
    }
}

} // namespace
