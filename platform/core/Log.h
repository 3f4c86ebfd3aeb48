/// The log, checks that log and go on, and the report of mistakes in the content. Safe on any thread.
#pragma once

#include <fmt/format.h>
#include <functional>
#include <string_view>

namespace engine {

enum class Severity {
    Info,
    Error,
    /// A fault in the content or a failed check. The game goes on; a play script fails.
    Mistake,
};

using LogSink = std::function<void(Severity, std::string_view line)>;

/// Sends all lines to `sink`, one at a time, or to standard error when it is empty. Returns the sink before it.
LogSink setLogSink(LogSink sink);

void writeLog(Severity severity, fmt::string_view format, fmt::format_args args);

template <class... Args>
void log(fmt::format_string<Args...> format, Args&&... args) {
    writeLog(Severity::Info, format, fmt::make_format_args(args...));
}

template <class... Args>
void logError(fmt::format_string<Args...> format, Args&&... args) {
    writeLog(Severity::Error, format, fmt::make_format_args(args...));
}

/// For what whoever made the content must mend: a missing layout, frame, picture, animation or text key.
template <class... Args>
void reportContentMistake(fmt::format_string<Args...> format, Args&&... args) {
    writeLog(Severity::Mistake, format, fmt::make_format_args(args...));
}

/// Always returns false.
bool reportFailedCheck(std::string_view message, const char* file, const char* function, int line);

} // namespace engine

/// Logs a failed condition and goes on. It yields the condition: `if (!ENGINE_CHECK(node, "no node")) return;`.
#define ENGINE_CHECK(condition, message)                                                                               \
    ((condition) ? true : ::engine::reportFailedCheck(message, __FILE_NAME__, __func__, __LINE__))
