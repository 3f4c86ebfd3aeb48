/// A Java side without Java: classes written in C++ answer the library's calls from the reply files.
#pragma once

#include "desktop/java/JavaThread.h"
#include "desktop/java/ReplyBook.h"
#include "platform/java/JavaSide.h"

#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace desktop {

/// What its classes share: the table of methods, the replies, and the queue of calls back into the library.
/// A class (see RunframeClass) defines its methods in its constructor and is a member of Device.
/// Installed as the Java side while it lives.
class ScriptedJava final : public engine::JavaSide {
public:
    using Arguments = std::span<const engine::JavaValue>;
    using Method = std::function<engine::JavaValue(Arguments)>;
    using Task = std::function<void()>;
    using Observer = std::function<void(const std::string& key, const Json::Value& request)>;
    /// May change a message of the server, and the frames that it takes.
    using Interference = std::function<void(std::string& text, int& frames)>;

    /// An answer is never there at once, so that screens really pass through their waiting states.
    static constexpr int kLatencyFrames = 2;

    ScriptedJava();
    ~ScriptedJava() override;

    void define(const engine::JavaMethod& method, Method body);
    void defineVoid(const engine::JavaMethod& method, std::function<void(Arguments)> body);
    std::optional<engine::JavaValue> callStatic(const engine::JavaMethod& method, Arguments arguments) override;

    ReplyBook& getReplies() { return m_replies; }
    /// Tells the observer of a call: this is what `expect sent KEY` sees.
    void note(const std::string& key, const Json::Value& request = Json::objectValue);
    /// Notes the call and gives its scripted reply. A mistake in the reply is reported as one in the content.
    std::optional<std::string> ask(const std::string& key, const Json::Value& request = Json::objectValue);
    /// The scripted reply to what is no call, such as the messages that follow one; a mistake is reported likewise.
    std::optional<std::string> answer(const std::string& key, const Json::Value& request = Json::objectValue);
    void setObserver(Observer observer) { m_observer = std::move(observer); }

    /// Runs `task` on the main thread, between two frames, as the answer to a call of `key`.
    void later(const std::string& key, Task task, int frames = kLatencyFrames);
    /// Hands a message of the server to the library, from the Java thread. Target 0 is none.
    void deliver(int action, std::string text, std::int64_t target, int frames = kLatencyFrames);
    void setInterference(Interference interference) { m_interference = std::move(interference); }
    /// Keeps the answers to `key` back until they are released.
    void hold(const std::string& key) { m_heldKeys.insert(key); }
    void release(const std::string& key) { m_heldKeys.erase(key); }

    /// Once before each frame: runs what has become due, in the order of queuing.
    void step();
    /// Whether an answer is on its way, not counting those held back.
    bool isAnswering() const;

private:
    struct Answer {
        std::string key;
        std::int64_t dueFrame;
        Task task;
    };

    std::map<std::string, Method> m_methods;
    ReplyBook m_replies;
    Observer m_observer;
    Interference m_interference;
    std::vector<Answer> m_answers;
    std::set<std::string> m_heldKeys;
    std::int64_t m_frame = 0;
    JavaThread m_thread;
};

} // namespace desktop
