// The yardstick for the game's tick lateness: a program that does nothing but sleep to each base
// tick k x 15.625 ms with an absolute deadline and note how late it woke. What it sees is the
// machine's own wake-up noise; the game's lateness beyond that is the game's.
//
// Usage: skid-tick-sleeper SECONDS OUT
// Writes one lateness in microseconds a line to OUT, in the format of the game's SKIDMOOR_TICK_LOG,
// when SECONDS have passed or on SIGTERM / SIGINT (checked at each tick, so it ends within one).
#include <signal.h>
#include <time.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

constexpr int64_t kBaseTickNs = 15'625'000;

int64_t monotonicNs() {
  timespec t{};
  clock_gettime(CLOCK_MONOTONIC, &t);
  return int64_t(t.tv_sec) * 1'000'000'000 + t.tv_nsec;
}

timespec at(int64_t ns) { return {time_t(ns / 1'000'000'000), long(ns % 1'000'000'000)}; }

// The stop signals stay blocked and are only looked at between ticks: no handler, no wake-up
// cut short.
void blockStopSignals() {
  sigset_t stop;
  sigemptyset(&stop);
  sigaddset(&stop, SIGTERM);
  sigaddset(&stop, SIGINT);
  sigprocmask(SIG_BLOCK, &stop, nullptr);
}

bool stopAsked() {
  sigset_t pending;
  sigpending(&pending);
  return sigismember(&pending, SIGTERM) || sigismember(&pending, SIGINT);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: skid-tick-sleeper SECONDS OUT\n");
    return 2;
  }
  const int64_t endNs = monotonicNs() + int64_t(std::atof(argv[1]) * 1e9);
  blockStopSignals();
  std::vector<int64_t> latenessUs;
  latenessUs.reserve(size_t((endNs - monotonicNs()) / kBaseTickNs) + 1);
  // Ticks overslept are not made up, as the game merges the ticks it missed into one.
  for (int64_t k = monotonicNs() / kBaseTickNs + 1; k * kBaseTickNs <= endNs && !stopAsked();) {
    const int64_t due = k * kBaseTickNs;
    const timespec wake = at(due);
    while (clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &wake, nullptr) != 0) {
    }
    const int64_t woke = monotonicNs();
    latenessUs.push_back((woke - due) / 1000);
    k = woke / kBaseTickNs + 1;
  }
  FILE* out = std::fopen(argv[2], "w");
  if (!out) {
    std::perror(argv[2]);
    return 1;
  }
  for (const int64_t us : latenessUs) std::fprintf(out, "%lld\n", static_cast<long long>(us));
  return std::fclose(out) == 0 ? 0 : 1;
}
