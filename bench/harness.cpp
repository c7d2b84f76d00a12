// Measuring tib against a yardstick.
#include "harness.h"

#include "support/process.h"
#include "support/scratch_dir.h"
#include "support/screen_test.h"

#include <algorithm>
#include <chrono>
#include <cmath>

namespace tib {
namespace {

constexpr int ROUNDS = 9;

std::filesystem::path samples_dir;

double seconds_for(const work& job)
{
    const auto start = std::chrono::steady_clock::now();
    job();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

} // namespace

void compare(benchmark::State& state, double target, const work& tib, const work& yardstick)
{
    double best_of_tib = INFINITY;
    double best_of_yardstick = INFINITY;
    for ([[maybe_unused]] const auto round : state) {
        best_of_yardstick = std::min(best_of_yardstick, seconds_for(yardstick));
        const double seconds = seconds_for(tib);
        best_of_tib = std::min(best_of_tib, seconds);
        state.SetIterationTime(seconds);
    }
    state.counters["ms_tib"] = 1000 * best_of_tib;
    state.counters["ms_yardstick"] = 1000 * best_of_yardstick;
    state.counters["ratio"] = best_of_tib / best_of_yardstick;
    state.counters["target"] = target;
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
        output_of({"convert", "-seed", "1", "-size", "1000x750", "plasma:", "-resize", "400%",
                   "-attenuate", "0.15", "+noise", "Gaussian", "-depth", "8", master});
    }
    if (!std::filesystem::exists(path))
        output_of({"convert", master, "-quality", "90", path});
    return path;
}

void need_screen()
{
    if (!SDL_WasInit(SDL_INIT_VIDEO))
        start_screen();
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
