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
    /// Does the flush that was asked for, if any.
    ~UserDefaults();
    UserDefaults(const UserDefaults&) = delete;
    UserDefaults& operator=(const UserDefaults&) = delete;

    /// The store in the writable folder, read on first use.
    static UserDefaults& getInstance();
    /// Forgets the shared store and what it was not asked to flush, as the end of the process would.
    static void purgeInstance();
    /// Does the shared store's flush at once, if one was asked for: for going to the background or quitting.
    static void flushInstance();

    std::string getString(std::string_view key, std::string_view fallback = {}) const;
    void setString(std::string_view key, std::string_view value);

    /// Asks for `flushNow`. The shared store does it once at the end of the frame, however often it was asked in it,
    /// and at the latest when the store goes; in the background or once the game has ended, when no frame moves the
    /// timers, at once. Any other store does it at once. Says whether it succeeded, or was asked for.
    bool flush();
    /// Writes the store, atomically, if it has changed. A failure is logged, and the next flush tries again: for the
    /// shared store also going to the background or quitting.
    bool flushNow();

private:
    std::string m_path;
    std::map<std::string, std::string, std::less<>> m_values;
    bool m_changed = false;
    bool m_flushWanted = false;
};

} // namespace engine
