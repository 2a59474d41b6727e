// The clock the real-time loop runs on and sleeps by: CLOCK_MONOTONIC, the clock ppoll counts its
// timeouts on, so that a wait for a tick's deadline neither ends early nor is rounded.
#pragma once
#include <time.h>

#include <cstdint>

namespace skid {

inline int64_t monotonicNs() {
  timespec t{};
  clock_gettime(CLOCK_MONOTONIC, &t);
  return int64_t(t.tv_sec) * 1'000'000'000 + t.tv_nsec;
}

}  // namespace skid
