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

/// The median time of `subject` over the median time of `baseline`, the two taking turns after one warm-up each.
double timeRatio(const std::function<void()>& subject, const std::function<void()>& baseline, int rounds = 21);

/// How often `operator new` is called on this thread while `work` runs.
std::size_t countAllocations(const std::function<void()>& work);

std::size_t residentBytes();

} // namespace bench
