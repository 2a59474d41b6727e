// How fast the headless game runs: simulated seconds per wall-clock second for the idle program,
// every timer of the form data running, over ten simulated minutes.
#include <benchmark/benchmark.h>

#include "sim/session.h"

namespace {

void IdleProgram(benchmark::State& state) {
  constexpr double kSimulatedMs = 10 * 60 * 1000;
  for (auto _ : state) {
    skid::sim::Session session({.seed = 1});
    session.waitMs(kSimulatedMs);
    // The full program ends early when its icon files are missing: run from the build folder.
    if (!session.app().running()) state.SkipWithError("the program ended; run from the folder that holds Data/");
    benchmark::DoNotOptimize(session.nowUs());
  }
  state.counters["sim_s_per_wall_s"] =
      benchmark::Counter(kSimulatedMs / 1000 * double(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(IdleProgram)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
