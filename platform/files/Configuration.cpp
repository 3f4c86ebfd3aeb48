/*
 * Keeps settings in one map behind a mutex; a lookup that finds no entry falls back on the default
 * in the caller's Setting. A settings file is first parsed into a map of its own and merged
 * through `set` only once its last line has passed, which is why a mistake leaves the stored
 * values alone.
 */
#include "platform/files/Configuration.h"

#include "platform/core/Singleton.h"
#include "platform/files/FileSystem.h"
#include "platform/files/TextValues.h"

#include <fmt/format.h>

#include <sstream>

namespace engine {

Configuration& Configuration::getInstance() {
    return immortal<Configuration>();
}

std::string Configuration::get(const Setting& setting) const {
    const std::scoped_lock lock(m_mutex);
    const auto entry = m_values.find(setting.key);
    return entry != m_values.end() ? entry->second : std::string(setting.defaultValue);
}

void Configuration::set(std::string_view key, std::string_view value) {
    const std::scoped_lock lock(m_mutex);
    m_values.insert_or_assign(std::string(key), std::string(value));
}

void Configuration::clear() {
    const std::scoped_lock lock(m_mutex);
    m_values.clear();
}

std::optional<std::string> Configuration::loadFile(const std::string& path) {
    const auto text = readFileText(path);
    if (!text) {
        return fmt::format("{}: cannot be read", path);
    }
    std::map<std::string, std::string> loaded;
    std::istringstream lines(*text);
    int number = 0;
    for (std::string raw; std::getline(lines, raw);) {
        ++number;
        const std::string_view line = trimmed(raw);
        if (line.empty() || line.starts_with('#')) {
            continue;
        }
        const auto equals = line.find('=');
        // The line is already trimmed, so an "=" at position 0 means an empty key.
        if (equals == 0 || equals == std::string_view::npos) {
            return fmt::format("{}:{}: expected \"key = value\"", path, number);
        }
        // Only the first "=" splits: "a = b = c" stores "b = c" under "a". A repeated key keeps
        // its last value, and "a =" stores an empty text, which `get` prefers to the default.
        loaded[std::string(trimmed(line.substr(0, equals)))] = trimmed(line.substr(equals + 1));
    }
    // `set` takes the mutex itself, and the mutex is not recursive, so it must not be held here.
    for (const auto& [key, value] : loaded) {
        set(key, value);
    }
    return std::nullopt;
}

} // namespace engine
