/// Collects what is logged while it lives.
#pragma once

#include "platform/core/Log.h"

#include <mutex>
#include <string>
#include <vector>

namespace test {

class LogCapture {
public:
    LogCapture();
    ~LogCapture();

    /// The lines of at least that severity, oldest first.
    std::vector<std::string> lines(engine::Severity least = engine::Severity::Info) const;
    /// How many lines contain the text.
    int count(std::string_view text) const;

private:
    mutable std::mutex m_mutex;
    std::vector<std::pair<engine::Severity, std::string>> m_lines;
    engine::LogSink m_previous;
};

} // namespace test
