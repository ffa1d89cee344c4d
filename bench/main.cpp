/*
 * Registers the benchmarks with fixed iteration counts and runs them through Google Benchmark. An
 * exception that leaves a benchmark ends the whole run, with its message on stderr and a failing
 * exit code.
 */
#include "Benchmarks.h"

#include <fmt/core.h>

namespace {

void Add(const char* name, void (*run)(benchmark::State&), int iterations) {
    benchmark::RegisterBenchmark(name, run)
        ->Iterations(iterations)
        ->Unit(benchmark::kMillisecond)
        ->MeasureProcessCPUTime()
        ->UseRealTime();
}

}  // namespace

int main(int argc, char** argv) try {
    // BusiestBattle also reads this count, as the length of the stretch of frames in which it
    // looks for the most enemies.
    constexpr int kBattleFrames = 600;
    // Memory must be measured before the graphics driver is loaded, and Loading must be the one to load it.
    Add("Memory", Bench::Memory, 1);
    Add("Loading", Bench::Loading, 1);
    Add("BusiestWaveLogic", Bench::BusiestWaveLogic, kBattleFrames);
    Add("BusiestWaveDrawn", Bench::BusiestWaveDrawn, kBattleFrames);
    Add("QuietFrameAllocations", Bench::QuietFrameAllocations, kBattleFrames);
    Add("CrowdRatio", Bench::CrowdRatio, 5);
    Add("Placement", Bench::Placement, 20);

    benchmark::Initialize(&argc, argv);
    // Initialize has removed the arguments it knows, so whatever remains is refused before
    // anything runs.
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return EXIT_FAILURE;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return EXIT_FAILURE;
}
