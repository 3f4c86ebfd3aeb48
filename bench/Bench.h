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

/// What `compareTimes` measured: the median of the rounds' ratios, and each side's median time.
struct Timing {
    double ratio = 0;
    double subjectSeconds = 0;
    double baselineSeconds = 0;
};

/// Times `subject` and `baseline` in turns after one warm-up each, the one going first changing every round. The
/// ratio is the median of each round's ratio, so that a burst of load elsewhere moves only the rounds that it meets.
Timing compareTimes(const std::function<void()>& subject, const std::function<void()>& baseline, int rounds = 21);

/// `compareTimes(...).ratio`.
double timeRatio(const std::function<void()>& subject, const std::function<void()>& baseline, int rounds = 21);

/// How many times longer `large` takes than `small`, for work that should grow in proportion to its size. `small` runs
/// `repeats` times in each of its turns, so that both turns last about as long and a burst of load meets both alike;
/// the median of many short paired rounds then keeps a busy machine from pushing the figure up. Both turns are timed by
/// this thread's own running time, so the work must not hand itself to other threads.
double growthRatio(const std::function<void()>& large, const std::function<void()>& small, int repeats, int rounds);

/// How often `operator new` is called on this thread while `work` runs.
std::size_t countAllocations(const std::function<void()>& work);

std::size_t residentBytes();

} // namespace bench
