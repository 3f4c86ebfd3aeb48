/// The play driver as a fixture, for a test that needs C++ between its steps (docs/play-scripts.md).
#pragma once

#include "platform/scene/Node.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>

namespace test {

namespace playing {
class Driver;
class Session;
} // namespace playing

/// The game starts once a process, so such tests run one a process: under CTest, or with a --gtest_filter.
class PlayTest : public testing::Test {
protected:
    PlayTest();
    ~PlayTest() override;

    /// Runs the steps of a script; one that fails ends the test. The first call starts the game and may begin with
    /// `flags`. Includes are relative to tests/play.
    void play(std::string_view script, const char* file = __builtin_FILE(), int line = __builtin_LINE());

    /// The first node that a target means, shown or not. Ends the test when there is none or it is no `T`.
    template <class T = engine::Node>
    T& find(const std::string& target, const char* file = __builtin_FILE(), int line = __builtin_LINE()) {
        T* node = dynamic_cast<T*>(findNode(target));
        if (!node) {
            stop(file, line, target + " is not there, or of another class\n" + dump());
        }
        return *node;
    }

    playing::Session& getSession();
    static std::string dump();

    void TearDown() override;

private:
    static engine::Node* findNode(const std::string& target);
    [[noreturn]] static void stop(const char* file, int line, const std::string& report);

    std::unique_ptr<playing::Driver> m_driver;
};

} // namespace test
