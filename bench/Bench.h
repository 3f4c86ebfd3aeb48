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

/// How often `operator new` is called on this thread while `work` runs.
std::size_t countAllocations(const std::function<void()>& work);

std::size_t residentBytes();

} // namespace bench
