/*
 * Every line goes through `writeLog` to one shared sink, or to standard error while none is set.
 */
#include "platform/core/Log.h"

#include "platform/core/ContentError.h"
#include "platform/core/Singleton.h"

#include <cstdio>
#include <mutex>
#include <utility>

namespace engine {
namespace {

struct Output {
    // Recursive, so that a sink which itself logs does not deadlock on its own thread.
    std::recursive_mutex mutex;
    LogSink sink;
};

} // namespace

LogSink setLogSink(LogSink sink) {
    auto& output = immortal<Output>();
    const std::lock_guard lock(output.mutex);
    // Waits for a line being written, so no other thread is still inside the old sink on return.
    return std::exchange(output.sink, std::move(sink));
}

void writeLog(Severity severity, fmt::string_view format, fmt::format_args args) {
    // Formatted before locking, so slow formatting holds up no other thread.
    const std::string line = fmt::vformat(format, args);
    auto& output = immortal<Output>();
    const std::lock_guard lock(output.mutex);
    if (output.sink) {
        output.sink(severity, line);
    } else {
        std::fprintf(stderr, "%s\n", line.c_str());
    }
}

void logGivenUp(const ContentError& error) {
    logError("{}", error.what());
}

bool reportFailedCheck(std::string_view message, const char* file, const char* function, int line) {
    reportContentMistake("Assert failed: {}", message);
    logError("{} function:{} line:{}", file, function, line);
    return false;
}

} // namespace engine
