/// The framework, launched with a game that only takes notes, in game time and without a GL context.
#pragma once

#include "Classes/app/ScreenData.h"
#include "Classes/app/ZApplication.h"
#include "Classes/layers/ZGameScene.h"
#include "platform/core/BackgroundWork.h"
#include "platform/core/Singleton.h"
#include "platform/java/JavaSide.h"
#include "platform/scene/Director.h"
#include "tests/support/Eventually.h"
#include "tests/support/LogCapture.h"
#include "tests/support/NotingGame.h"
#include "tests/support/TempRoots.h"

#include <gmock/gmock.h>

namespace test {

/// Also notes the launch and the stack's count.
class LaunchedGame : public NotingGame {
public:
    using NotingGame::setHasLogin;

    void initDirector() override {
        note("director");
        zolta::addSupportedScreenData(480, 320, "phone", 1);
        engine::viewport().setDesignSize({480, 320});
        setScreenSize({480, 320});
    }
    void preloadLoaders() override { note("loaders"); }
    void initGame() override {
        NotingGame::initGame();
        note("game");
    }
    void updateScissors() override { note("scissors"); }
    void onMenuPressed() override { note("menu"); }
    void onRootLayerCountChanged(int count) override { note("count {}", count); }
};

/// The surface is 1000 x 640: two pixels a point, and a bar of 20 pixels on either side.
class FrameworkTest : public testing::Test, public engine::JavaSide {
protected:
    struct JavaCall {
        std::string method;
        std::vector<engine::JavaValue> arguments;
    };

    FrameworkTest() {
        engine::Clock::useManualTime(std::chrono::hours(1000));
        engine::viewport().setFrameSize({1000, 640});
        install(this);
    }
    ~FrameworkTest() override { install(nullptr); }

    std::optional<engine::JavaValue> callStatic(const engine::JavaMethod& method,
                                                std::span<const engine::JavaValue> arguments) override {
        javaCalls.push_back({method.name, {arguments.begin(), arguments.end()}});
        return engine::JavaValue();
    }

    /// Returns what the game noted on the way.
    NotingGame::Notes launch() {
        EXPECT_TRUE(zolta::ZApplication::launch([this] { return &game; }));
        // The game starts at the first frame after the list of downloads has been read.
        EXPECT_TRUE(eventually([] { return !engine::BackgroundWork::isPending(); }));
        wait(kFrame);
        javaCalls.clear();
        return game.takeNotes();
    }

    static void wait(std::chrono::milliseconds time) {
        for (; time.count() > 0; time -= kFrame) {
            engine::Clock::advance(kFrame);
            engine::director().runFrame();
        }
    }

    static zolta::ZGameScene& scene() { return *zolta::ZApplication::getInstance()->getGameScene(); }

    static constexpr std::chrono::milliseconds kFrame{25};

    LogCapture log;
    TempRoots roots;
    LaunchedGame& game = engine::immortal<LaunchedGame>();
    std::vector<JavaCall> javaCalls;
};

} // namespace test
