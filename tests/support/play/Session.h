/// The library running without a display, in game time, in a data folder of its own. One a process.
#pragma once

#include "desktop/Device.h"
#include "jni/runframe/Renderer.h"
#include "platform/core/Clock.h"
#include "tests/support/Paths.h"
#include "tests/support/play/Dice.h"
#include "tests/support/play/Journal.h"
#include "tests/support/play/Options.h"
#include "tests/support/play/ShownClasses.h"

#include <chrono>
#include <functional>
#include <memory>
#include <stdexcept>

namespace engine {
class GlContext;
}

namespace test::playing {

/// A thread of the game that never finishes its work. Unlike a `desktop::Mistake`, it is a failure under damage too.
class Hang : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Whatever goes wrong is thrown as a desktop::Mistake, and so is a mistake in the content that a frame meets; a hang
/// is thrown as a `Hang`.
class Session {
public:
    explicit Session(const Options& options);
    ~Session();

    /// Reports the first surface, unless that has been done. Replies may be scripted before.
    void launch();

    /// One frame of the game's own interval, or of `seconds`. By its end, whatever other threads were asked to do
    /// has been done.
    void runFrame(std::optional<double> seconds = std::nullopt);
    void wait(double seconds, std::optional<double> frameSeconds = std::nullopt);
    /// Frames pass until the condition holds; false when `seconds` pass first.
    bool waitUntil(const std::function<bool()>& condition, double seconds);
    /// Lets the effects of an input play out: the replies that it asked for and the change of windows.
    void settle();
    static bool isTakingTouches();

    /// Places are in points. True when something took the touch. Without a time to hold, the finger lifts before the
    /// next frame, as a quick click or a fast finger does; with one, at least one frame passes first.
    bool tap(engine::Point place, std::optional<double> holdSeconds);
    /// Quick under --quick-taps, and otherwise held for one frame.
    bool tap(engine::Point place) { return tap(place, hasQuickTaps() ? std::nullopt : std::optional(0.0)); }
    /// A finger that lifts without resting flings what it drags.
    void drag(engine::Point from, engine::Point to, bool restsBeforeLifting);
    void goAway(double seconds);
    void loseContext();
    /// Draws the screen as it stands into a PNG file and returns the file's path.
    std::string takeShot(const std::string& fileName);

    void checkContent();
    /// Seconds of game time since the start.
    double getTime() const;
    desktop::Device& getDevice() { return m_device; }
    desktop::ScriptedJava& getJava() { return m_device.getJava(); }
    Journal& getJournal() { return m_journal; }
    Dice& getDice() { return m_dice; }
    bool isDamaging() const { return m_options.isDamaging; }
    bool takesPictures() const { return m_options.takesPictures; }
    bool hasQuickTaps() const { return m_options.hasQuickTaps; }
    /// The registered windows and cells that came on screen, for the check that play scripts reach them all.
    ShownClasses& getShownClasses() { return m_shownClasses; }
    /// Each reply takes up to so many frames longer.
    void setLongestLateness(int frames) { m_longestLateness = frames; }
    /// In real time: how long another thread may take over what a frame asked of it. The process ends when the game
    /// has not come back for the next frame in twice that.
    void setLongestBackgroundWork(std::chrono::milliseconds longest) { m_longestBackgroundWork = longest; }

private:
    desktop::Options makeDeviceOptions() const;
    void createContext();
    void touch(zolta::renderer::TouchPhase phase, engine::Point place);
    void armWatchdog() const;
    void finishBackgroundWork();

    const Options m_options;
    Dice m_dice{m_options.seed};
    int m_longestLateness = 0;
    std::chrono::milliseconds m_longestBackgroundWork{std::chrono::minutes(1)};
    Journal m_journal;
    TempDir m_dataFolder;
    desktop::Device m_device;
    std::unique_ptr<engine::GlContext> m_context;
    bool m_isLaunched = false;
    ShownClasses m_shownClasses{m_options.shownClassesFile};
    ShownClasses m_picturedClasses{m_options.picturedClassesFile};
};

} // namespace test::playing
