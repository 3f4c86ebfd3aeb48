/*
 * Drives the game one frame at a time on a clock that moves only when told to, so that a run does
 * not depend on the machine's speed. The constructor fixes the sources of chance (time zone, start
 * time, random salt) and hooks the journal and the dice into the scripted Java side and the audio.
 * Waiting, settling, tapping and dragging come down to runFrame, which launches the game if need
 * be, lets background work finish on both sides of the frame and then throws what the journal
 * holds against the content. Touches go straight to the renderer between frames.
 */
#include "tests/support/play/Session.h"

#include "Classes/clock/ZTimerManager.h"
#include "platform/audio/AudioEngine.h"
#include "platform/core/BackgroundWork.h"
#include "platform/core/Random.h"
#include "platform/input/TouchDispatcher.h"
#include "platform/render/GlContext.h"
#include "platform/render/Renderer.h"
#include "platform/scene/Director.h"
#include "tests/support/play/Damage.h"
#include "tests/support/play/Screen.h"

#include <algorithm>
#include <cstdlib>
#include <thread>
#include <unistd.h>

namespace test::playing {
namespace {

namespace renderer = zolta::renderer;
using desktop::Mistake;
using engine::Clock;
using engine::Point;
using renderer::TouchPhase;

// In game seconds. Settling that takes longer is given up without an error.
constexpr double kLongestSettling = 3;
/// A window's reaction to a reply often comes a frame after the reply itself.
constexpr int kQuietFramesToSettle = 2;
constexpr int kDragFrames = 10;
constexpr double kRestAfterDrag = 0.3;
// Asks about pointer 0, the one that touch() uses. A claimant need not be a node, hence the cast.
std::string describeClaimants() {
    std::vector<std::string> claimants;
    for (const engine::TouchDelegate* delegate : engine::touches().getClaimants(0)) {
        const auto* node = dynamic_cast<const engine::Node*>(delegate);
        claimants.push_back(node ? describe(*node) : "something that is no node");
    }
    return claimants.empty() ? "nothing" : fmt::format("{}", fmt::join(claimants, " and "));
}

/// Rounded up, so that thirty frames of 1/30 s are a whole second.
void advanceClock(double seconds) {
    Clock::advance(std::chrono::ceil<Clock::Duration>(std::chrono::duration<double>(seconds)));
}

} // namespace

// makeDeviceOptions runs in the initialiser list and reads m_options and m_dataFolder, so both
// have to stay declared before m_device.
Session::Session(const Options& options)
    : m_options(options), m_journal(options.isVerbose), m_device(makeDeviceOptions()) {
    setenv("TZ", "UTC", 1);
    tzset();
    Clock::useManualTime(std::chrono::seconds(options.startTime));
    engine::Random::setSalt(options.seed);
    getJava().setObserver(
        [this](const std::string& key, const Json::Value& request) { m_journal.noteCall(key, request); });
    // Lateness is drawn before the damage, from the same dice. Without lateness nothing is drawn,
    // so the later rolls of a seed stay as they are.
    getJava().setInterference([this](std::string& text, int& frames) {
        frames += m_longestLateness > 0 ? m_dice.below(m_longestLateness) : 0;
        if (isDamaging()) {
            text = damage(text, m_dice);
        }
    });
    if (isDamaging()) {
        // A damaged id names a picture or a text that does not exist.
        m_journal.allowMistake("");
    }

    engine::AudioEngine& audio = engine::AudioEngine::getInstance();
    audio.disableOutput();
    audio.setObserver([this](const engine::AudioEvent& event) {
        if (!event.path.empty()) {
            m_journal.noteSound(event.path);
        }
    });
    createContext();
    engine::renderer().setRasterising(false);
}

// A pending alarm would kill the process after the session has ended, and the audio engine, which
// is a singleton, would keep an observer that points to this session.
Session::~Session() {
    alarm(0);
    engine::AudioEngine::getInstance().setObserver({});
}

desktop::Options Session::makeDeviceOptions() const {
    desktop::Options options = m_options.device;
    if (options.dataDir.empty()) {
        options.dataDir = m_dataFolder.path();
    }
    return options;
}

void Session::createContext() {
    // Lets go of the old context before asking for a new one, so that the two never exist side by
    // side.
    m_context.reset();
    m_context = engine::GlContext::createHeadless(m_options.device.width, m_options.device.height);
    if (!m_context) {
        throw Mistake("this machine has no OpenGL ES 2 without a display (Mesa's EGL provides one)");
    }
}

void Session::launch() {
    // The flag has to be set before runFrame, which calls launch itself; otherwise the two would
    // call each other without end.
    if (!std::exchange(m_isLaunched, true)) {
        m_device.launch(m_options.device.width, m_options.device.height);
        runFrame();
    }
}

void Session::runFrame(std::optional<double> seconds) {
    launch();
    armWatchdog();
    // Work that an input started since the last frame ends before the clock moves, and work that
    // the frame starts ends before anyone looks at the screen.
    finishBackgroundWork();
    advanceClock(seconds.value_or(renderer::getFrameInterval()));
    const bool goesOn = m_device.runFrame();
    finishBackgroundWork();
    m_shownClasses.look();
    checkContent();
    // Comes last, so that a mistake in the content met by the final frame is reported rather than
    // the mere end of the game.
    if (!goesOn) {
        throw Mistake("the game has ended");
    }
}

/// Ends the process when the game does not come back for the next frame: a frame, a touch, a key or a new surface that
/// never returns. A frame waits for other threads twice.
void Session::armWatchdog() const {
    // Whole seconds, rounded up: 1500 ms become 2 s and an alarm after 4 s, and the default minute
    // gives 120 s. The lower bound of 1 matters because alarm(0) would switch the watchdog off.
    // Each call replaces the alarm before it.
    const auto longestWork = std::chrono::ceil<std::chrono::seconds>(m_longestBackgroundWork);
    alarm(static_cast<unsigned>(std::max<std::chrono::seconds::rep>(1, 2 * longestWork.count())));
}

/// Invocations run here whether or not a worker is still busy, so that the time at which they run does not depend on
/// it.
void Session::finishBackgroundWork() {
    // Real time, since the game's clock stands still in this loop.
    const auto giveUp = std::chrono::steady_clock::now() + m_longestBackgroundWork;
    while (true) {
        // Read before the invocations run: a job that ends in between may have queued one too late
        // for this round, so another round follows. The second look catches work that an
        // invocation has just started.
        const bool wasPending = engine::BackgroundWork::isPending();
        zolta::ZTimerManager::getInstance()->runDueInvocations();
        if (!wasPending && !engine::BackgroundWork::isPending()) {
            return;
        }
        if (std::chrono::steady_clock::now() > giveUp) {
            throw Hang("a job of another thread never ends");
        }
        std::this_thread::sleep_for(std::chrono::microseconds(100));
    }
}

void Session::wait(double seconds, std::optional<double> frameSeconds) {
    // Overshoots by up to a frame: 0.6 s in frames of 0.25 s takes three frames. Zero seconds run
    // no frame.
    for (const double end = getTime() + seconds; getTime() < end;) {
        runFrame(frameSeconds);
    }
}

bool Session::waitUntil(const std::function<bool()>& condition, double seconds) {
    // The condition is tested before the first frame and again after the last one, so it still
    // counts when it comes true just as the time runs out.
    for (const double end = getTime() + seconds; !condition(); runFrame()) {
        if (getTime() >= end) {
            return false;
        }
    }
    return true;
}

void Session::settle() {
    // The test before the first frame raises this to 0, so two quiet frames have to pass to reach
    // 2. An open reply, disabled touches or a scene change set it back to -1.
    int quietFrames = -1;
    const auto isSettled = [&] {
        quietFrames = getJava().isAnswering() || !isTakingTouches() ? -1 : quietFrames + 1;
        return quietFrames >= kQuietFramesToSettle;
    };
    waitUntil(isSettled, kLongestSettling);
}

bool Session::isTakingTouches() {
    return engine::touches().isEnabled() && !engine::director().isChangingScene();
}

void Session::touch(TouchPhase phase, Point place) {
    const Point pixel = engine::viewport().toTouchPixel(place);
    renderer::touch(phase, 0, pixel.x, pixel.y);
}

bool Session::tap(Point place, std::optional<double> holdSeconds) {
    touch(TouchPhase::Began, place);
    // Asked while the finger is still down, before a frame or the lifting can change the
    // claimants.
    const bool isTaken = !engine::touches().getClaimants(0).empty();
    m_journal.note(fmt::format("the touch at {:.0f},{:.0f} went to {}", place.x, place.y, describeClaimants()));
    if (holdSeconds) {
        runFrame();
        wait(*holdSeconds);
    }
    touch(TouchPhase::Ended, place);
    return isTaken;
}

void Session::drag(Point from, Point to, bool restsBeforeLifting) {
    touch(TouchPhase::Began, from);
    runFrame();
    // The moves go to 0.1, 0.2 and so on up to 1.0 of the way, so the last one is at the end point
    // itself.
    for (int frame = 1; frame <= kDragFrames; ++frame) {
        touch(TouchPhase::Moved, blend(from, to, static_cast<float>(frame) / kDragFrames));
        runFrame();
    }
    // Waiting for 0 s runs no frame, so a fling lifts right after the frame of its last move.
    wait(restsBeforeLifting ? kRestAfterDrag : 0);
    touch(TouchPhase::Ended, to);
}

void Session::goAway(double seconds) {
    renderer::pause();
    // The clock jumps without a frame, so the game meets the whole absence at once when it
    // resumes.
    advanceClock(seconds);
    renderer::resume();
}

void Session::loseContext() {
    createContext();
    renderer::surfaceCreated(m_options.device.width, m_options.device.height);
}

std::string Session::takeShot(const std::string& fileName) {
    namespace fs = std::filesystem;
    const fs::path folder =
        m_options.shotFolder.empty() ? contentDir().parent_path() / "shots" : fs::path(m_options.shotFolder);
    // An absolute file name replaces the folder.
    const fs::path path = fs::absolute(folder / fileName);
    std::error_code ignored;
    // A folder that cannot be made shows up below, as a picture that cannot be written.
    fs::create_directories(path.parent_path(), ignored);
    const auto picture = engine::renderer().takePicture();
    if (!picture || !picture->savePng(path)) {
        throw Mistake(picture ? "cannot write " + path.string() : "the game has not been launched");
    }
    m_picturedClasses.look();
    return path;
}

void Session::checkContent() {
    if (const auto mistakes = m_journal.takeMistakes(); !mistakes.empty()) {
        throw Mistake(fmt::format("mistake in the content: {}", fmt::join(mistakes, "\n  and: ")));
    }
}

double Session::getTime() const {
    return std::chrono::duration<double>(Clock::now() - std::chrono::seconds(m_options.startTime)).count();
}

} // namespace test::playing
