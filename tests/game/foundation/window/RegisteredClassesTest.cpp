/*
 * Builds each registered class from its layout in a logged-in game, and checks which windows the
 * record of shown classes contains after random moves.
 */
#include "tests/support/GameFixture.h"
#include "tests/support/LogCapture.h"
#include "tests/support/Paths.h"
#include "tests/support/play/Session.h"

#include <fmt/format.h>

#include <set>
#include <string>

namespace {

using RegisteredClasses = test::GameTest;

TEST_F(RegisteredClasses, EachIsBuiltFromItsLayoutWithoutAMistake) {
    logIn();
    // With an empty registry the loop below would pass without checking anything.
    ASSERT_FALSE(game::registeredClasses().empty());
    for (const auto& registered : game::registeredClasses()) {
        // A new capture for each class ties a logged mistake to the class that caused it.
        const test::LogCapture log;
        const engine::Ref<engine::Node> node = registered.build();
        EXPECT_GT(node->getChildCount(), 0) << engine::classNameOf(*registered.type);
        EXPECT_THAT(log.lines(engine::Severity::Mistake), testing::IsEmpty()) << engine::classNameOf(*registered.type);
    }
}

TEST_F(RegisteredClasses, WhatRandomMovesBringOnScreenIsNotReachedByTheScript) {
    const test::TempDir folder;
    play(fmt::format(R"(flags --shown {}
            include common/login.steps
            monkey 0
            tap m_pBtnMenu#205
            until ZMainMenu)",
                     (folder.path() / "shown.txt").string()));
    // The city came up before the monkey command and is recorded. The script waits until the menu
    // is up, so its absence here means it was left out, not that it never appeared.
    const std::set<std::string>& shown = getSession().getShownClasses().getNames();
    EXPECT_TRUE(shown.contains("ZMainCityWindow"));
    EXPECT_FALSE(shown.contains("ZMainMenu"));
}

} // namespace
