#include "tests/support/play/CrashReport.h"

#include <execinfo.h>
#include <unistd.h>

#include <array>
#include <csignal>

namespace test::playing {
namespace {

std::array<char, 512> headlineText;
std::size_t headlineLength = 0;
std::array<struct sigaction, NSIG> previousActions;

/// On return the fault happens again, and meets the action from before: a sanitizer's, or the end of the process.
void report(int signal) {
    sigaction(signal, &previousActions[signal], nullptr);
    if (write(STDERR_FILENO, headlineText.data(), headlineLength) > 0) {
        std::array<void*, 32> stack{};
        backtrace_symbols_fd(stack.data(), backtrace(stack.data(), stack.size()), STDERR_FILENO);
    }
}

bool install() {
    // The first call loads the unwinder, which a signal handler must not do.
    void* frame = nullptr;
    backtrace(&frame, 1);

    struct sigaction action {};
    action.sa_handler = report;
    action.sa_flags = SA_ONSTACK;
    for (const int signal : {SIGSEGV, SIGABRT, SIGFPE, SIGBUS, SIGILL}) {
        sigaction(signal, &action, &previousActions[signal]);
    }
    return true;
}

} // namespace

void setCrashHeadline(std::string_view headline) {
    [[maybe_unused]] static const bool isInstalled = install();
    headlineLength = headline.copy(headlineText.data(), headlineText.size());
}

} // namespace test::playing
