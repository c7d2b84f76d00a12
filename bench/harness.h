// Measuring tib against a yardstick. Machines are noisy, so what counts is the ratio in one run.
#pragma once

#include <functional>
#include <string>

#include <benchmark/benchmark.h>

namespace tib {

using work = std::function<void()>;

// Runs the two in turn, again and again, and reports the best time of each, their ratio, and the
// ratio that tib is meant to stay under. `tidy_up` follows every run, and is not timed.
void compare(
    benchmark::State& state, double target, const work& tib, const work& yardstick,
    const work& tidy_up = [] {});

// For a ratio that is not one of times.
void report(benchmark::State& state, double ratio, double target);
#define MEASUREMENT(function) BENCHMARK(function)->Iterations(1)->Unit(benchmark::kMillisecond)

// Registers a function that calls compare.
#define COMPARISON(function) BENCHMARK(function)->Apply(tib::as_comparison)
#define COMPARISON_OF(function, name, ...)                                                         \
    BENCHMARK_CAPTURE(function, name, __VA_ARGS__)->Apply(tib::as_comparison)
void as_comparison(benchmark::internal::Benchmark* benchmark);

// The path of a 12-megapixel photograph-like picture, made on first use in the format that the
// extension (such as "jpg") names. It lies in the scratch directory that the benchmarks run in.
std::string sample_photograph(const std::string& extension);

// The path of a directory of 100,000 picture files, also made on first use.
std::string crowded_directory();

// The most memory that a process has had resident.
double peak_megabytes(int pid);

// Starts the screen layer on a display of its own, unless that has been done already.
void need_screen();

} // namespace tib
