/// A game that only notes what the framework tells it about the server link.
#pragma once

#include "Classes/app/ZGameDelegate.h"
#include "platform/core/DataView.h"

#include <fmt/format.h>

#include <string>
#include <utility>
#include <vector>

namespace test {

// Turns calls from the framework into short strings, kept in the order in which they came, so that
// a test can compare a whole course of events with one list. Subclasses add their own through
// `note`.
class NotingGame : public zolta::ZGameDelegate {
public:
    using Notes = std::vector<std::string>;

    // Leaves the list empty, so each call returns only what was noted since the one before.
    Notes takeNotes() { return std::exchange(m_notes, {}); }

    // The format is checked against the arguments at compile time; `note("state {}", 3)` adds
    // "state 3".
    template <class... Args>
    void note(fmt::format_string<Args...> format, Args&&... args) {
        m_notes.push_back(fmt::format(format, std::forward<Args>(args)...));
    }

    /// A reply is noted by its "Msg", and swallowed when it has "Swallow".
    static std::string label(engine::Dictionary* reply) {
        // A null reply gets a word of its own, so a login error 5 without a reply reads "login
        // error 5 null".
        return reply ? engine::DataView(reply)["Msg"].asString() : "null";
    }

    void preloadLoaders() override {}
    void enterBackground() override { note("background"); }
    void enterForeground() override { note("foreground"); }
    void onBackPressed() override { note("back"); }
    void onMessageBox(std::string_view, std::string_view) override {}
    // Leaves the text out of the note. The base class still handles the command, and whatever it
    // calls here in turn is noted after it.
    void onCommand(int code, std::string_view text) override {
        note("command {}", code);
        ZGameDelegate::onCommand(code, text);
    }

    void startGame() override { note("start"); }
    void onNeedAccount() override { note("need account"); }
    void onNeedUpdateData() override { note("update data"); }
    void onNeedReLogin() override { note("relogin"); }
    void onForceCloseByServer() override { note("closed by server"); }
    void onReceiveLastUserState(int state) override { note("state {}", state); }
    void onLoginError(int code, engine::Dictionary* reply) override { note("login error {} {}", code, label(reply)); }
    void onNeedHeartBeat() override { note("heartbeat"); }

    // Only the presence of the key counts, not its value. It leaves no note, and the reply must
    // not be null, unlike in `label`.
    bool processFailedNetResult(int, engine::Dictionary* result) override { return result->find("Swallow") != nullptr; }
    // Worded differently from the note in `onDataReceived`, so a test can tell the two steps of
    // one action apart: "before 7", then "game 7" and the label.
    void preProcessNetResult(int action, engine::Dictionary*) override { note("before {}", action); }
    void receiveDataTimeout(int action) override { note("timeout {}", action); }
    void onDataReceived(int action, engine::Dictionary* reply) override { note("game {} {}", action, label(reply)); }

private:
    Notes m_notes;
};

} // namespace test
