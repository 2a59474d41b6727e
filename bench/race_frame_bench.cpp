// What one frame of a race costs the main window: finding what changed and painting it, a strip at
// a time, as the window sends it to the screen (the sending itself left out). The car is driven from
// the start with Insert held, as the keyboard repeats it, on a 1280 x 1024 screen, one frame after
// every base tick as the game loop presents them. Only the frame is timed, not the ticks that move
// the race.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>

#include "app/input.h"
#include "app/keys.h"
#include "app/window.h"
#include "input/player_keys.h"
#include "paint/frame.h"
#include "sim/session.h"

namespace {

// Twenty seconds of racing: the car comes to a halt before an obstacle after some five, while the
// course, the crowd and the clock move on.
constexpr int kFramesPerRace = 1280;
constexpr int64_t kIntroMs = 12100;

// One timed frame. Out of line, so that a profiler can count these calls alone:
// valgrind --tool=callgrind --toggle-collect='*raceFrame*' bench/skid-bench --benchmark_filter=RaceFrame
[[gnu::noinline]] void raceFrame(skid::Frame& frame, const skid::Window& window) {
  for (const skid::Rect& area : frame.update(window))
    frame.paintStrips(window, area, skid::Frame::kStripPixels,
                      [](const uint32_t* pixels, const skid::Rect&) { benchmark::DoNotOptimize(pixels); });
}

void RaceFrame(benchmark::State& state) {
  for (auto _ : state) {
    skid::sim::Session session({.plain = true, .seed = 1});
    skid::Window& w = session.window1();
    session.waitMs(kIntroMs);
    skid::Frame frame;
    frame.update(w);  // the main menu, as the window showed it: the screen holds its pixels
    skid::clickControl(session.app(), *w.find("BitBtn15"));  // Training
    skid::clickControl(session.app(), *w.find("BitBtn17"));  // Start
    double seconds = 0;
    for (int i = 0; i < kFramesPerRace; ++i) {
      if (i % 2 == 0) skid::playerKey(session.app(), w, skid::keys::Insert);
      session.waitUs(skid::Scheduler::kDefaultBaseTickUs);
      const auto start = std::chrono::steady_clock::now();
      raceFrame(frame, w);
      seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    state.SetIterationTime(seconds / kFramesPerRace);
  }
}
// Each iteration is one whole race, timed as its mean frame.
BENCHMARK(RaceFrame)->UseManualTime()->Iterations(3)->Unit(benchmark::kMicrosecond);

}  // namespace
