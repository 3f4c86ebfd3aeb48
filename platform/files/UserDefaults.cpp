#include "platform/files/UserDefaults.h"

#include "platform/core/Log.h"
#include "platform/files/FileUtils.h"
#include "platform/scene/Director.h"
#include "platform/scene/Scheduler.h"

#include <charconv>
#include <optional>
#include <sstream>
#include <utility>

// The file has one "key=value" line for each setting, with "%", "=" and control characters written as "%XX".

namespace engine {
namespace {

constexpr std::string_view kFileName = "user-defaults.txt";

std::optional<UserDefaults> g_instance;
/// Whether the shared store's flush is on its way to the end of the frame.
bool g_flushPosted = false;

std::string escape(std::string_view text) {
    std::string escaped;
    for (const char character : text) {
        const auto code = static_cast<unsigned char>(character);
        if (code < ' ' || character == '%' || character == '=') {
            escaped += fmt::format("%{:02X}", code);
        } else {
            escaped += character;
        }
    }
    return escaped;
}

std::string unescape(std::string_view text) {
    std::string plain;
    for (std::size_t i = 0; i < text.size(); ++i) {
        auto code = static_cast<unsigned char>(text[i]);
        if (code == '%' && i + 2 < text.size()) {
            std::from_chars(text.data() + i + 1, text.data() + i + 3, code, 16);
            i += 2;
        }
        plain += static_cast<char>(code);
    }
    return plain;
}

} // namespace

UserDefaults::UserDefaults(std::string path) : m_path(std::move(path)) {
    std::istringstream lines(readFileText(m_path).value_or(""));
    for (std::string line; std::getline(lines, line);) {
        if (const auto equals = line.find('='); equals != std::string::npos) {
            m_values[unescape(line.substr(0, equals))] = unescape(line.substr(equals + 1));
        }
    }
}

UserDefaults::~UserDefaults() {
    if (m_flushWanted) {
        flushNow();
    }
}

UserDefaults& UserDefaults::getInstance() {
    if (!g_instance) {
        g_instance.emplace(FileUtils::getWritablePath().append(kFileName));
    }
    return *g_instance;
}

void UserDefaults::purgeInstance() {
    g_instance.reset();
}

void UserDefaults::flushInstance() {
    if (g_instance && g_instance->m_flushWanted) {
        g_instance->flushNow();
    }
}

std::string UserDefaults::getString(std::string_view key, std::string_view fallback) const {
    const auto entry = m_values.find(key);
    return entry != m_values.end() ? entry->second : std::string(fallback);
}

void UserDefaults::setString(std::string_view key, std::string_view value) {
    const auto [entry, added] = m_values.try_emplace(std::string(key));
    m_changed = m_changed || added || entry->second != value;
    entry->second = value;
}

bool UserDefaults::flush() {
    if (!g_instance || this != &*g_instance) {
        return flushNow();
    }
    // Wanted until written, so that going to the background or quitting writes what a failed write left.
    m_flushWanted = true;
    // In the background, or once the game has ended, no frame moves the timers until the process may be gone.
    if (director().isPaused() || director().hasEnded()) {
        return flushNow();
    }
    // Settings come in bursts, and each write is a whole file.
    if (!std::exchange(g_flushPosted, true)) {
        scheduler().post([] {
            g_flushPosted = false;
            flushInstance();
        });
    }
    return true;
}

bool UserDefaults::flushNow() {
    if (!m_changed) {
        m_flushWanted = false;
        return true;
    }
    std::string text;
    for (const auto& [key, value] : m_values) {
        text += fmt::format("{}={}\n", escape(key), escape(value));
    }
    if (!writeFileAtomically(m_path, text)) {
        // Still asked for, so that going to the background or quitting tries again.
        logError("Cannot write the settings to {}", m_path);
        return false;
    }
    m_flushWanted = false;
    m_changed = false;
    return true;
}

} // namespace engine
