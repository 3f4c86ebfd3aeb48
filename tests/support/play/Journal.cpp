/*
 * Collects log lines, requests and sounds, and lets expectations consume them one at a time. Log
 * lines arrive through the sink that the constructor installs, pass `onLog` and end in `m_lines`,
 * with content mistakes kept apart. The mutex covers those lists; calls and sounds are read and
 * written without it, so their functions belong on one thread.
 */
#include "tests/support/play/Journal.h"

#include <algorithm>
#include <utility>

namespace test::playing {
namespace {

/// Two of these come with every request and would crowd everything else out of a report.
bool isRoutine(std::string_view line) {
    return line.starts_with("Net mode ") || line.starts_with("sendingWith");
}

template <class Item, class Predicate>
bool eraseFirst(std::vector<Item>& items, Predicate isWanted) {
    const auto found = std::find_if(items.begin(), items.end(), isWanted);
    if (found == items.end()) {
        return false;
    }
    items.erase(found);
    return true;
}

} // namespace

// The sink captures `this`, so the journal has to stay at one address until the destructor puts
// the previous sink back.
Journal::Journal(bool isEchoing) : m_isEchoing(isEchoing) {
    m_previousSink =
        engine::setLogSink([this](engine::Severity severity, std::string_view line) { onLog(severity, line); });
}

Journal::~Journal() {
    engine::setLogSink(std::move(m_previousSink));
}

void Journal::onLog(engine::Severity severity, std::string_view line) {
    // `add` takes the mutex itself and `std::mutex` is not recursive, so the lock below must come
    // after this call.
    add({fmt::format("{}{}", severity == engine::Severity::Info ? "" : "error: ", line), true});
    const std::lock_guard lock(m_mutex);
    const auto allows = [line](const std::string& part) { return line.find(part) != std::string_view::npos; };
    // A mistake is kept once however often it is logged. The allowed parts are checked only here,
    // so `allowMistake` does not remove a mistake already collected.
    if (severity == engine::Severity::Mistake && std::ranges::none_of(m_allowedMistakes, allows) &&
        std::ranges::count(m_mistakes, line) == 0) {
        m_mistakes.emplace_back(line);
    }
}

void Journal::add(Line line) {
    const std::lock_guard lock(m_mutex);
    if (m_isEchoing) {
        fmt::print("    {}\n", line.text);
    }
    m_lines.push_back(std::move(line));
}

void Journal::note(std::string_view line) {
    // Marked as not takeable, so that a line such as "sent ..." can never meet an expectation
    // about the game's log.
    add({std::string(line), false});
}

void Journal::noteCall(const std::string& key, const Json::Value& request) {
    note(fmt::format("sent {} {}", key, desktop::toOneLine(request)));
    m_calls.push_back({key, request});
}

bool Journal::takeCall(std::string_view key, const Json::Value& pattern, desktop::Match match) {
    return eraseFirst(m_calls,
                      [&](const Call& call) { return call.key == key && matches(call.request, pattern, match); });
}

std::vector<std::string> Journal::listCalls(std::string_view key) const {
    std::vector<std::string> requests;
    for (const Call& call : m_calls) {
        if (call.key == key) {
            requests.push_back(desktop::toOneLine(call.request));
        }
    }
    return requests;
}

bool Journal::takeSound(std::string_view fileName) {
    // The slash makes the whole file name count: "click.mp3" matches "sounds/click.mp3" but not
    // "sounds/doubleclick.mp3".
    return eraseFirst(m_sounds,
                      [ending = fmt::format("/{}", fileName)](const auto& path) { return path.ends_with(ending); });
}

bool Journal::takeLine(std::string_view part) {
    const std::lock_guard lock(m_mutex);
    const auto found = std::ranges::find_if(
        m_lines, [part](const Line& line) { return line.canBeTaken && line.text.find(part) != std::string::npos; });
    // The line is only marked as used, not erased, because `getLastLines` still needs it for
    // reports.
    return found != m_lines.end() && std::exchange(found->canBeTaken, false);
}

void Journal::forget() {
    m_calls.clear();
    m_sounds.clear();
    const std::lock_guard lock(m_mutex);
    for (Line& line : m_lines) {
        line.canBeTaken = false;
    }
}

void Journal::allowMistake(std::string part) {
    const std::lock_guard lock(m_mutex);
    m_allowedMistakes.push_back(std::move(part));
}

std::vector<std::string> Journal::takeMistakes() {
    const std::lock_guard lock(m_mutex);
    return std::exchange(m_mistakes, {});
}

std::vector<std::string> Journal::getLastLines(std::size_t count) const {
    const std::lock_guard lock(m_mutex);
    std::vector<std::string> lines;
    // Walks back from the newest line and inserts at the front. Routine lines do not count towards
    // `count`.
    for (auto line = m_lines.rbegin(); line != m_lines.rend() && lines.size() < count; ++line) {
        if (!isRoutine(line->text)) {
            lines.insert(lines.begin(), line->text);
        }
    }
    return lines;
}

} // namespace test::playing
