/// Benchmarks are checks against a limit. Each *Bench.cpp is a program that defines `bench::run`.
/// Times are only ever compared within one run, so that the result does not depend on the machine.
#pragma once

#include <cstddef>
#include <functional>
#include <string_view>

namespace bench {

void run();

/// Prints a row; the program fails when `measured` is over `limit`.
void report(std::string_view name, double measured, double limit);
/// Prints a row without a limit, for a reader to compare with figures from outside the run.
void note(std::string_view name, double measured);

/// What `compareMeasures` found: the median of the rounds' ratios, and each side's median measure.
struct Timing {
    double ratio = 0;
    double subjectSeconds = 0;
    double baselineSeconds = 0;
};

/// Runs `subject` and `baseline` in turns after one warm-up each, the one going first changing every round; each call
/// returns what it measured, such as the seconds of the part of its work that matters. The ratio is the median of each
/// round's ratio, so that a burst of load elsewhere moves only the rounds that it meets.
Timing compareMeasures(const std::function<double()>& subject, const std::function<double()>& baseline, int rounds);

/// `compareMeasures` of the two pieces of work's whole times by the wall clock, for work that other threads share.
Timing compareTimes(const std::function<void()>& subject, const std::function<void()>& baseline, int rounds = 21);

/// `compareTimes(...).ratio`.
double timeRatio(const std::function<void()>& subject, const std::function<void()>& baseline, int rounds = 21);

/// The median of `times` timings of `work` by the wall clock, after a warm-up.
double medianSeconds(const std::function<void()>& work, int times);

/// The time this thread spends running `work`: a busy machine that takes the core away from it for a while adds
/// nothing. The work must not hand itself to other threads.
double threadSeconds(const std::function<void()>& work);

/// How many times longer `subject` takes than `baseline`, a shorter piece of work that runs `repeats` times in each of
/// its turns, so that both turns last about as long and a burst of load meets both alike; the median of many short
/// paired rounds then keeps a busy machine from pushing the figure up. Both turns are timed by `threadSeconds`.
double threadTimeRatio(const std::function<void()>& subject, const std::function<void()>& baseline, int repeats,
                       int rounds);

/// Runs one frame of a piece of work and times it. `phase` is the frame's place in the work's cycle: frames at the same
/// phase do the same work, frames at different phases need not.
using FrameTimer = std::function<void(int phase, const std::function<void()>& frame)>;

/// How many times more a cycle of `subject`'s frames costs than one of `baseline`'s, for work whose frames are short
/// and come round in a cycle of `period` frames. Each run of the work times every frame through the timer that it is
/// given, by `threadSeconds`, and must time a frame at every phase; what it does outside its frames is not measured.
/// Load elsewhere only ever adds time, so a run's measure is, for each phase, the least time of its frames at that
/// phase, summed over the cycle: a frame that other work interrupted, or whose data it evicted, counts only if every
/// frame at that phase fared so. `baseline` runs `repeats` times in each of its turns, each run measured on its own,
/// so that both turns last about as long and both sides' least times are taken over as many frames. The ratio is the
/// median over rounds, as in `compareMeasures`.
double leastCycleRatio(const std::function<void(const FrameTimer&)>& subject,
                       const std::function<void(const FrameTimer&)>& baseline, int repeats, int period, int rounds);

/// How often `operator new` is called, or a node made, on this thread while `work` runs.
std::size_t countAllocations(const std::function<void()>& work);

std::size_t residentBytes();

} // namespace bench
