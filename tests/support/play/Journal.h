/// What a run has logged, asked of the Java side and played: the things that a script expects but cannot see.
#pragma once

#include "desktop/java/JsonSource.h"
#include "platform/core/Log.h"

#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace test::playing {

/// Takes over the log while it lives. The `take` functions use up what they find, so that one event meets one
/// expectation.
class Journal {
public:
    /// With `isEchoing` the log also goes to standard output as it is written.
    explicit Journal(bool isEchoing);
    ~Journal();

    /// Adds a line of the driver's own to the log. Any thread.
    void note(std::string_view line);
    void noteCall(const std::string& key, const Json::Value& request);
    void noteSound(const std::string& path) { m_sounds.push_back(path); }

    bool takeCall(std::string_view key, const Json::Value& pattern, desktop::Match match);
    /// The parameters of the calls of `key` that have not been taken.
    std::vector<std::string> listCalls(std::string_view key) const;
    bool takeSound(std::string_view fileName);
    bool takeLine(std::string_view part);
    /// Uses up all calls, sounds and lines.
    void forget();

    /// Mistakes in the content that contain `part` no longer count.
    void allowMistake(std::string part);
    std::vector<std::string> takeMistakes();
    /// The end of the log, oldest line first.
    std::vector<std::string> getLastLines(std::size_t count) const;

private:
    struct Call {
        std::string key;
        Json::Value request;
    };
    struct Line {
        std::string text;
        bool canBeTaken;
    };

    void onLog(engine::Severity severity, std::string_view line);
    void add(Line line);

    const bool m_isEchoing;
    std::vector<Call> m_calls;
    std::vector<std::string> m_sounds;

    mutable std::mutex m_mutex; ///< Guards what the log fills.
    std::vector<Line> m_lines;
    std::vector<std::string> m_mistakes;
    std::vector<std::string> m_allowedMistakes;
    engine::LogSink m_previousSink;
};

} // namespace test::playing
