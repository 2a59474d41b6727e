// How fast the headless game runs: simulated seconds per wall-clock second and per second of CPU
// time (what a busy shared machine does not blur) for the idle program, every timer of the form
// data running, over ten simulated minutes.
#include <benchmark/benchmark.h>
#include <time.h>

#include "sim/session.h"

namespace {

double cpuSeconds() {
  timespec t{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return double(t.tv_sec) + double(t.tv_nsec) / 1e9;
}

void IdleProgram(benchmark::State& state) {
  constexpr double kSimulatedMs = 10 * 60 * 1000;
  const double cpuStart = cpuSeconds();
  for (auto _ : state) {
    skid::sim::Session session({.seed = 1});
    session.waitMs(kSimulatedMs);
    // The full program ends early when its icon files are missing: run from the build folder.
    if (!session.app().running()) state.SkipWithError("the program ended; run from the folder that holds Data/");
    benchmark::DoNotOptimize(session.nowUs());
  }
  const double simulatedSeconds = kSimulatedMs / 1000 * double(state.iterations());
  state.counters["sim_s_per_wall_s"] = benchmark::Counter(simulatedSeconds, benchmark::Counter::kIsRate);
  state.counters["sim_s_per_cpu_s"] = simulatedSeconds / (cpuSeconds() - cpuStart);
}
BENCHMARK(IdleProgram)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
