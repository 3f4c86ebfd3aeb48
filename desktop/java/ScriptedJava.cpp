/*
 * Library calls are looked up in a table of C++ functions, and calls back into the library wait in
 * a queue counted in frames. Tasks from later() and messages from deliver() share that queue, and
 * step() advances the frame and empties what is due. A message's task then passes through the Java
 * thread.
 */
#include "desktop/java/ScriptedJava.h"

#include "jni/runframe/Natives.h"
#include "platform/core/Log.h"

#include <algorithm>
#include <iterator>

namespace desktop {
namespace {

// The signature is part of the key, so overloads of one method have separate entries.
std::string fullName(const engine::JavaMethod& method) {
    return std::string(method.className) + "." + method.name + method.signature;
}

} // namespace

ScriptedJava::ScriptedJava() {
    install(this);
}

ScriptedJava::~ScriptedJava() {
    install(nullptr);
}

void ScriptedJava::define(const engine::JavaMethod& method, Method body) {
    m_methods[fullName(method)] = std::move(body);
}

void ScriptedJava::defineVoid(const engine::JavaMethod& method, std::function<void(Arguments)> body) {
    define(method, [body = std::move(body)](Arguments arguments) {
        body(arguments);
        return engine::JavaValue();
    });
}

std::optional<engine::JavaValue> ScriptedJava::callStatic(const engine::JavaMethod& method, Arguments arguments) {
    const auto found = m_methods.find(fullName(method));
    if (found == m_methods.end()) {
        return std::nullopt;
    }
    return found->second(arguments);
}

void ScriptedJava::note(const std::string& key, const Json::Value& request) {
    if (m_observer) {
        m_observer(key, request);
    }
}

std::optional<std::string> ScriptedJava::ask(const std::string& key, const Json::Value& request) {
    note(key, request);
    return answer(key, request);
}

std::optional<std::string> ScriptedJava::answer(const std::string& key, const Json::Value& request) {
    try {
        return m_replies.answer(key, request);
    } catch (const Mistake& mistake) {
        engine::reportContentMistake("{}", mistake.what());
        return std::nullopt;
    }
}

void ScriptedJava::later(const std::string& key, Task task, int frames) {
    m_answers.push_back({key, m_frame + frames, std::move(task)});
}

void ScriptedJava::deliver(int action, std::string text, std::int64_t target, int frames) {
    // Runs before the lambda copies the text and before the due frame is fixed, so changes to
    // either take effect.
    if (m_interference) {
        m_interference(text, frames);
    }
    const Task receive = [=] { zolta::natives::dataReceived(action, text, target); };
    later(
        std::to_string(action), [this, receive] { m_thread.run(receive); }, frames);
}

void ScriptedJava::step() {
    ++m_frame;
    // What must wait moves to the front, and both halves keep their queuing order. Queued at frame
    // 5 with 2 frames, an answer runs in the step that reaches 7; if held then, in the first step
    // after its release.
    const auto firstDue = std::stable_partition(m_answers.begin(), m_answers.end(), [this](const Answer& answer) {
        return answer.dueFrame > m_frame || m_heldKeys.contains(answer.key);
    });
    // The due answers leave the queue before any runs, because a task may call later(), and
    // growing the vector would invalidate the iterators.
    const std::vector<Answer> due(std::make_move_iterator(firstDue), std::make_move_iterator(m_answers.end()));
    m_answers.erase(firstDue, m_answers.end());
    for (const Answer& answer : due) {
        answer.task();
    }
}

bool ScriptedJava::isAnswering() const {
    return std::any_of(m_answers.begin(), m_answers.end(),
                       [this](const Answer& answer) { return !m_heldKeys.contains(answer.key); });
}

} // namespace desktop
