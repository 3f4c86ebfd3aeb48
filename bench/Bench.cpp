/*
 * Runs a benchmark, prints each measurement beside its limit, and turns a broken limit into a
 * failing exit code. `main` calls `bench::run`, which measures with the helpers here and hands the
 * results to `report`. The comparing helpers all end in `compareMeasures`, and differ in the clock
 * they use and in how they even out the lengths of the two sides. Allocations are counted by
 * replacing the global `operator new`, so the count covers the whole program, library code
 * included.
 */
#include "bench/Bench.h"

#include "platform/core/Log.h"
#include "platform/scene/NodeHeap.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <fmt/format.h>
#include <fstream>
#include <limits>
#include <new>
#include <unistd.h>
#include <vector>

namespace {

// One counter for each thread, so that `countAllocations` sees only what the calling thread
// allocates.
thread_local std::size_t t_allocations = 0;
bool g_overLimit = false;

// Wall time, which includes waiting and time lost to other threads. `threadSeconds` leaves both
// out.
double secondsOf(const std::function<void()>& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Takes a copy, as it has to sort. The list must not be empty. With an even count the upper of the
// two middle values is returned: 1, 2, 3, 4 gives 3.
double median(std::vector<double> values) {
    std::ranges::sort(values);
    return values[values.size() / 2];
}

} // namespace

// The standard array form calls this one, so arrays are counted too.
[[gnu::noinline]] void* operator new(std::size_t size) {
    ++t_allocations;
    // `malloc(0)` may return null, which would look like a lack of memory, so at least one byte is
    // asked for.
    if (void* memory = std::malloc(std::max<std::size_t>(size, 1))) {
        return memory;
    }
    throw std::bad_alloc();
}

// Sorting asks for its buffer this way; a sanitizer's own version of it would not match the `free` below.
[[gnu::noinline]] void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    ++t_allocations;
    return std::malloc(std::max<std::size_t>(size, 1));
}

[[gnu::noinline]] void operator delete(void* memory) noexcept {
    std::free(memory);
}

[[gnu::noinline]] void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}

// Nodes are aligned to cache lines. They come from the node heap, and from these only when they are too large for it.
[[gnu::noinline]] void* operator new(std::size_t size, std::align_val_t alignment) {
    ++t_allocations;
    const auto align = static_cast<std::size_t>(alignment);
    // `aligned_alloc` expects a size that is a multiple of the alignment, so it is rounded up: 100
    // bytes aligned to 64 become (100 + 63) / 64 * 64 = 128.
    if (void* memory = std::aligned_alloc(align, (std::max<std::size_t>(size, 1) + align - 1) / align * align)) {
        return memory;
    }
    throw std::bad_alloc();
}

[[gnu::noinline]] void operator delete(void* memory, std::align_val_t) noexcept {
    std::free(memory);
}

[[gnu::noinline]] void operator delete(void* memory, std::size_t, std::align_val_t) noexcept {
    std::free(memory);
}

namespace bench {

void report(std::string_view name, double measured, double limit) {
    // A value equal to the limit passes. NaN compares false and so counts as over.
    const bool within = measured <= limit;
    // Once set, the flag stays set, so a later good result does not hide an earlier bad one.
    g_overLimit |= !within;
    fmt::print("{:<68} {:>9.4g} {:>9.4g}{}\n", name, measured, limit, within ? "" : "  OVER");
    // Shows each line as soon as it is measured, and keeps it if a later measurement ends the
    // program.
    std::fflush(stdout);
}

// For figures without a limit, which cannot make the run fail.
void note(std::string_view name, double measured) {
    fmt::print("{:<68} {:>9.4g} {:>9}\n", name, measured, "-");
    std::fflush(stdout);
}

Timing compareMeasures(const std::function<double()>& subject, const std::function<double()>& baseline, int rounds) {
    // One run of each goes unmeasured, so that caches and first-time setup do not count in the
    // first round.
    subject();
    baseline();
    std::vector<double> subjectMeasures;
    std::vector<double> baselineMeasures;
    std::vector<double> ratios;
    for (int round = 0; round < rounds; ++round) {
        // The order changes every round, so that neither side always gains or suffers from running
        // second.
        const bool subjectFirst = round % 2 == 0;
        const double first = subjectFirst ? subject() : baseline();
        const double second = subjectFirst ? baseline() : subject();
        subjectMeasures.push_back(subjectFirst ? first : second);
        baselineMeasures.push_back(subjectFirst ? second : first);
        // The ratio is taken within a round, where both sides met much the same conditions. Its
        // median can differ from the ratio of the medians: the pairs 2/1, 9/3 and 4/4 give a
        // median ratio of 2, but medians of 4 and 3.
        ratios.push_back(subjectMeasures.back() / baselineMeasures.back());
    }
    return {median(ratios), median(subjectMeasures), median(baselineMeasures)};
}

Timing compareTimes(const std::function<void()>& subject, const std::function<void()>& baseline, int rounds) {
    return compareMeasures([&] { return secondsOf(subject); }, [&] { return secondsOf(baseline); }, rounds);
}

double timeRatio(const std::function<void()>& subject, const std::function<void()>& baseline, int rounds) {
    return compareTimes(subject, baseline, rounds).ratio;
}

double medianSeconds(const std::function<void()>& work, int times) {
    work();
    std::vector<double> seconds;
    seconds.reserve(static_cast<std::size_t>(std::max(times, 0)));
    for (int i = 0; i < times; ++i) {
        seconds.push_back(secondsOf(work));
    }
    return median(std::move(seconds));
}

// Processor time of the calling thread alone. Work that is handed to other threads is missed.
double threadSeconds(const std::function<void()>& work) {
    timespec start{};
    timespec end{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &start);
    work();
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &end);
    // The nanosecond part may be negative, and the sum still comes out right: from 1.9 s to 2.1 s
    // is 1 - 0.8 = 0.2.
    return static_cast<double>(end.tv_sec - start.tv_sec) + static_cast<double>(end.tv_nsec - start.tv_nsec) * 1e-9;
}

double threadTimeRatio(const std::function<void()>& subject, const std::function<void()>& baseline, int repeats,
                       int rounds) {
    // The baseline is repeated so that both sides take about equally long, and the ratio is
    // multiplied back afterwards. A subject of 30 ms against ten runs of 2 ms gives 1.5, and times
    // 10 that is 15, the ratio to a single run.
    const auto repeated = [&] {
        for (int i = 0; i < repeats; ++i) {
            baseline();
        }
    };
    return compareMeasures([&] { return threadSeconds(subject); }, [&] { return threadSeconds(repeated); }, rounds)
               .ratio *
           repeats;
}

double leastCycleRatio(const std::function<void(const FrameTimer&)>& subject,
                       const std::function<void(const FrameTimer&)>& baseline, int repeats, int period, int rounds) {
    // What timing itself adds to each frame, the least of many empty timings, is taken off every frame, so that it
    // weighs no more on the side of the shorter frames.
    double timingCost = threadSeconds([] {});
    for (int i = 0; i < 1000; ++i) {
        timingCost = std::min(timingCost, threadSeconds([] {}));
    }
    const auto cycleOf = [&](const std::function<void(const FrameTimer&)>& work) {
        // Keeps the shortest time seen for each place in the cycle, which drops interruptions that
        // hit single frames. With a period of 2, frames of 3, 5, 4 and 4 leave 3 and 4, a cycle of
        // 7. The work has to time every place at least once, or its slot stays infinite and so
        // does the sum.
        std::vector<double> least(static_cast<std::size_t>(period), std::numeric_limits<double>::infinity());
        work([&](int phase, const std::function<void()>& frame) {
            double& slot = least.at(static_cast<std::size_t>(phase % period));
            slot = std::min(slot, threadSeconds(frame) - timingCost);
        });
        double sum = 0;
        for (const double seconds : least) {
            sum += seconds;
        }
        return sum;
    };
    const auto repeated = [&] {
        double sum = 0;
        for (int i = 0; i < repeats; ++i) {
            // Each repeat finds its own least times, so the sum stands for `repeats` whole cycles
            // and the ratio can be scaled back below.
            sum += cycleOf(baseline);
        }
        return sum;
    };
    return compareMeasures([&] { return cycleOf(subject); }, repeated, rounds).ratio * repeats;
}

// Counts the requests made during the work. Memory that is freed again is not subtracted.
std::size_t countAllocations(const std::function<void()>& work) {
    // Nodes come from a heap of their own, which the system's allocator does not see.
    const auto allocations = [] { return t_allocations + engine::NodeHeap::blocksAllocatedOnThisThread(); };
    const std::size_t before = allocations();
    work();
    return allocations() - before;
}

std::size_t residentBytes() {
    std::size_t totalPages = 0;
    std::size_t residentPages = 0;
    // On Linux the first two numbers in this file are the total and the resident size in pages. If
    // it cannot be read, the result is 0.
    std::ifstream("/proc/self/statm") >> totalPages >> residentPages;
    return residentPages * static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
}

} // namespace bench

int main() {
    // Informational lines are dropped, as they would break up the table of results. The others go
    // to stderr, apart from it.
    engine::setLogSink([](engine::Severity severity, std::string_view line) {
        if (severity != engine::Severity::Info) {
            fmt::print(stderr, "{}\n", line);
        }
    });
    // Every benchmark program links its own single definition of this function.
    bench::run();
    return g_overLimit ? EXIT_FAILURE : EXIT_SUCCESS;
}
