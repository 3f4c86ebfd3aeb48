/// The player's local settings: texts by key, kept across runs.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace engine {

/// Keys and values may hold any bytes. Main thread only.
class UserDefaults {
public:
    /// Reads the store at `path`; a missing file is an empty store, and a damaged line loses only itself.
    explicit UserDefaults(std::string path);

    /// The store in the writable folder, read on first use.
    static UserDefaults& getInstance();
    /// Forgets the shared store and what it has not flushed, as the end of the process would.
    static void purgeInstance();

    std::string getString(std::string_view key, std::string_view fallback = {}) const;
    void setString(std::string_view key, std::string_view value);

    /// Writes the store, atomically, if it has changed. A failure is logged, and the next flush tries again.
    bool flush();

private:
    std::string m_path;
    std::map<std::string, std::string, std::less<>> m_values;
    bool m_changed = false;
};

} // namespace engine
