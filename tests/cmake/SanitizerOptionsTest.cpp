#include "tests/support/Paths.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <dlfcn.h>
#include <future>
#include <thread>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

namespace {

// The runtime once took a block that starts 16 bytes into a page for one with a header in front, and read its bounds
// from there; the leak check then scanned whatever range those bytes made up.
TEST(SanitizerOptions, TheLeakCheckSurvivesABlockOfDynamicTlsThatStartsJustIntoAPage) {
#if defined(__SANITIZE_ADDRESS__)
    const auto path = test::contentDir().parent_path() / "lib/libdynamic_tls.so";
    void* module = dlopen(path.c_str(), RTLD_NOW);
    ASSERT_NE(module, nullptr) << dlerror();
    const auto touchBlock = reinterpret_cast<char* (*)()>(dlsym(module, "touchBlock"));
    ASSERT_NE(touchBlock, nullptr);

    // A thread's block comes from the heap on its first use, wherever the heap puts it.
    constexpr int kAttempts = 4096;
    constexpr std::uintptr_t kPage = 4096;
    bool isChecked = false;
    for (int attempt = 0; attempt < kAttempts && !isChecked; ++attempt) {
        std::promise<bool> isJustIntoAPage;
        std::promise<void> mayEnd;
        std::thread thread([&] {
            isJustIntoAPage.set_value(reinterpret_cast<std::uintptr_t>(touchBlock()) % kPage == 16);
            mayEnd.get_future().wait();
        });
        if (isJustIntoAPage.get_future().get()) {
            // The thread and its block are alive while the check runs; a fault in it ends the process.
            __lsan_do_recoverable_leak_check();
            isChecked = true;
        }
        mayEnd.set_value();
        thread.join();
    }
    EXPECT_TRUE(isChecked) << "no block started 16 bytes into a page";
#else
    GTEST_SKIP() << "only the address sanitizer checks for leaks";
#endif
}

} // namespace
