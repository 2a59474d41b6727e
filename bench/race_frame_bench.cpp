// What one frame of a race costs the main window's kept picture: the car driven from the start with
// Insert held, as the keyboard repeats it, on a 1280 x 1024 screen, one frame after every base tick
// as the game loop presents them. Only the frame's update is timed, not the ticks that move the race.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>

#include "app/input.h"
#include "app/keys.h"
#include "app/window.h"
#include "input/player_keys.h"
#include "paint/frame.h"
#include "sim/session.h"

namespace {

// The car reaches the course's far end in about 20 s.
constexpr int kFramesPerRace = 1280;
constexpr int64_t kIntroMs = 12100;

std::unique_ptr<skid::sim::Session> trainingStarted() {
  auto session = std::make_unique<skid::sim::Session>(skid::sim::SessionOptions{.plain = true, .seed = 1});
  session->waitMs(kIntroMs);
  skid::Window& w = session->window1();
  skid::clickControl(session->app(), *w.find("BitBtn15"));  // Training
  skid::clickControl(session->app(), *w.find("BitBtn17"));  // Start
  return session;
}

void RaceFrame(benchmark::State& state) {
  for (auto _ : state) {
    const auto session = trainingStarted();
    skid::Window& w = session->window1();
    skid::Frame frame;
    frame.update(w);  // the whole picture, as the window shows
    double seconds = 0;
    for (int i = 0; i < kFramesPerRace; ++i) {
      if (i % 2 == 0) skid::playerKey(session->app(), w, skid::keys::Insert);
      session->waitUs(skid::Scheduler::kDefaultBaseTickUs);
      const auto start = std::chrono::steady_clock::now();
      benchmark::DoNotOptimize(frame.update(w));
      seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    state.SetIterationTime(seconds / kFramesPerRace);
  }
}
// Each iteration is one whole race, timed as its mean frame.
BENCHMARK(RaceFrame)->UseManualTime()->Iterations(3)->Unit(benchmark::kMicrosecond);

}  // namespace
