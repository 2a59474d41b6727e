// How long the painter takes for one whole frame of the main window at its full 1033 x 697 size:
// the main menu, and the playfield with the course and every sprite of a race.
#include <benchmark/benchmark.h>

#include "app/window.h"
#include "paint/painter.h"
#include "sim/session.h"

namespace {

enum Screen { kMainMenu, kPlayfield };

skid::sim::Session& sessionShowing(Screen screen) {
  static skid::sim::Session session({.plain = true, .seed = 1});
  skid::Window& w = session.window1();
  w.setClientSize(1033, 697);
  w.find("Panel16")->setVisible(false);  // the intro is over
  w.find("menu")->setVisible(screen == kMainMenu);
  return session;
}

void PaintFrame(benchmark::State& state) {
  const skid::Window& w = sessionShowing(Screen(state.range(0))).window1();
  for (auto _ : state) benchmark::DoNotOptimize(skid::paintWindow(w));
}
BENCHMARK(PaintFrame)->Arg(kMainMenu)->Arg(kPlayfield)->ArgName("playfield")->Unit(benchmark::kMillisecond);

}  // namespace
