// Measuring tib against a yardstick.
#include "harness.h"

#include "base/strings.h"
#include "support/process.h"
#include "support/scratch_dir.h"
#include "support/screen_test.h"
#include "support/x_server.h"

#include <algorithm>
#include <chrono>
#include <cmath>

namespace tib {
namespace {

// Times two jobs in alternation and keeps the lowest time of each, so that a slow spell of the
// machine has to last through every round to spoil the result. The ratio of the two goes into the
// benchmark's counters beside its target. The pictures and directories that the jobs work on are
// made on first use under samples_dir, which main sets before it runs any benchmark.
constexpr int ROUNDS = 9;

std::filesystem::path samples_dir;

double seconds_for(const work& job)
{
    const auto start = std::chrono::steady_clock::now();
    job();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

} // namespace

void compare(benchmark::State& state, double target, const work& tib, const work& yardstick,
             const work& tidy_up)
{
    double best_of_tib = INFINITY;
    double best_of_yardstick = INFINITY;
    for ([[maybe_unused]] const auto round : state) {
        // The yardstick goes first in each round, and tidy_up runs once after each of the two.
        // Callers may use that order to switch state between them.
        best_of_yardstick = std::min(best_of_yardstick, seconds_for(yardstick));
        tidy_up();
        const double seconds = seconds_for(tib);
        tidy_up();
        best_of_tib = std::min(best_of_tib, seconds);
        state.SetIterationTime(seconds);
    }
    state.counters["ms_tib"] = 1000 * best_of_tib;
    state.counters["ms_yardstick"] = 1000 * best_of_yardstick;
    state.counters["ratio"] = best_of_tib / best_of_yardstick;
    state.counters["target"] = target;
}

void report(benchmark::State& state, double ratio, double target)
{
    while (state.KeepRunning()) {
    }
    state.counters = {{"ms_tib", 0}, {"ms_yardstick", 0}, {"ratio", ratio}, {"target", target}};
}

void as_comparison(benchmark::internal::Benchmark* benchmark)
{
    benchmark->UseManualTime()->Iterations(ROUNDS)->Unit(benchmark::kMillisecond);
}

std::string sample_photograph(const std::string& extension)
{
    const std::string master = samples_dir / "photograph.ppm";
    const std::string path = samples_dir / ("photograph." + extension);
    if (!std::filesystem::exists(master)) {
        // 1000x750 enlarged to 400% is 4000x3000 pixels. When the extension is "ppm", this master
        // is itself the result and the second conversion is skipped.
        output_of({"convert", "-seed", "1", "-size", "1000x750", "plasma:", "-resize", "400%",
                   "-attenuate", "0.15", "+noise", "Gaussian", "-depth", "8", master});
    }
    if (!std::filesystem::exists(path))
        output_of({"convert", master, "-quality", "90", path});
    return path;
}

std::string crowded_directory()
{
    const std::filesystem::path path = samples_dir / "crowded";
    if (!std::filesystem::exists(path)) {
        for (int i = 0; i < 100'000; ++i)
            write_file(path / string_printf("holiday photograph %06d.jpg", i), "");
    }
    return path;
}

double peak_megabytes(int pid)
{
    const std::string label = "VmHWM:";
    const std::string status = read_file(string_printf("/proc/%d/status", pid));
    // The kernel counts in units of 1024 bytes. stod skips the blanks before the number and stops
    // at the unit, so 35156 kB comes out as 36.0.
    return std::stod(status.substr(status.find(label) + label.size())) * 1024 / 1e6;
}

void need_screen()
{
    static const x_server server; // outlives SDL, whose shutdown is registered after it
    if (!SDL_WasInit(SDL_INIT_VIDEO))
        start_screen(true);
}

} // namespace tib

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    const tib::scratch_dir scratch;
    tib::samples_dir = scratch.path();
    benchmark::RunSpecifiedBenchmarks();
}
