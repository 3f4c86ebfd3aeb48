/// Deployment settings (addresses, keys, the display name), which the host may override before the launch.
#pragma once

#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// Declared beside the code that needs it: `constexpr Setting kUpdateUrl{"update.url", "https://..."};`
struct Setting {
    std::string_view key;
    std::string_view defaultValue;
};

/// Safe on any thread.
class Configuration {
public:
    static Configuration& getInstance();

    std::string get(const Setting& setting) const;
    void set(std::string_view key, std::string_view value);
    /// Back to the defaults.
    void clear();

    /// Takes the "key = value" lines of a file on the disk; blank lines and lines that begin with "#" are skipped.
    /// On a mistake nothing is taken, and the result is a line for the user that never quotes a value.
    [[nodiscard]] std::optional<std::string> loadFile(const std::string& path);

private:
    mutable std::mutex m_mutex;
    std::map<std::string, std::string, std::less<>> m_values;
};

} // namespace engine
