/*
 * Puts its own log sink in place of the current one and hands that one back at the end, so
 * captures can nest if they end in reverse order. Lines may come from several threads, so a mutex
 * guards the list.
 */
#include "tests/support/LogCapture.h"

#include <algorithm>

namespace test {

LogCapture::LogCapture() {
    m_previous = engine::setLogSink([this](engine::Severity severity, std::string_view line) {
        const std::lock_guard lock(m_mutex);
        m_lines.emplace_back(severity, line);
    });
}

LogCapture::~LogCapture() {
    engine::setLogSink(std::move(m_previous));
}

std::vector<std::string> LogCapture::lines(engine::Severity least) const {
    const std::lock_guard lock(m_mutex);
    std::vector<std::string> found;
    for (const auto& [severity, line] : m_lines) {
        if (severity >= least) {
            found.push_back(line);
        }
    }
    return found;
}

// Counts lines, not occurrences. It takes no lock itself, because `lines` does and the mutex is
// not recursive.
int LogCapture::count(std::string_view text) const {
    return static_cast<int>(
        std::ranges::count_if(lines(), [&](const std::string& line) { return line.find(text) != std::string::npos; }));
}

} // namespace test
