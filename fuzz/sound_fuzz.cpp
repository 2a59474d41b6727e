// Fuzz target: a sound file as the backend plays it: the checks of the play request, then the whole
// sound taken a device's block at a time, as the audio device takes it. No step may cost more than
// a sound may: 100 ms of CPU for the request or for one block. A sound may cost 64 MB, but the
// converter is meant to hold a few runs of samples at once, under a megabyte: more than 4 MB held
// at once is a finding too, long before a file reaches the 64 MB. Whatever plays must fit the
// longest sound we allow.
#include <sanitizer/allocator_interface.h>
#include <time.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <vector>

#include "files/byte_source.h"
#include "files/wave_header.h"
#include "sound/sdl_wave_stream.h"

namespace {

constexpr double kMostCpuMs = 100;
constexpr size_t kMostHeldBytes = 4 * 1024 * 1024;
// The device's format: 16-bit mono samples at the playback rate, and a second to spare for the
// converter's rounding.
constexpr double kMostPlayedBytes = (skid::kMaxSoundSeconds + 1) * skid::kPlaybackRate * 2;

// The most the process held at any allocation, from the sanitizer's own count.
std::atomic<size_t> mostHeld;

void onAllocation(const volatile void*, size_t) {
  const size_t held = __sanitizer_get_current_allocated_bytes();
  for (size_t most = mostHeld; held > most && !mostHeld.compare_exchange_weak(most, held);) {}
}

void onFree(const volatile void*) {}

double cpuMs() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

[[noreturn]] void found(const char* what, size_t inputBytes, double amount) {
  std::fprintf(stderr, "a %zu-byte file: %s: %.1f\n", inputBytes, what, amount);
  __builtin_trap();
}

// The CPU time `step` takes, which must stay within a sound's share of the game's time.
template <class Step>
auto timed(const char* what, size_t inputBytes, Step step) {
  const double start = cpuMs();
  auto result = step();
  if (const double ms = cpuMs() - start; ms > kMostCpuMs) found(what, inputBytes, ms);
  return result;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  // The sanitizer takes the hooks only as a pair.
  if (!__sanitizer_install_malloc_and_free_hooks(onAllocation, onFree)) __builtin_trap();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  auto file = std::make_unique<skid::MemoryBytes>(std::vector<uint8_t>(data, data + size));
  const size_t before = __sanitizer_get_current_allocated_bytes();
  mostHeld = before;
  const auto stream =
      timed("ms of CPU for the play request", size, [&] { return skid::WaveStream::open(std::move(file)); });
  if (!stream) return 0;
  std::array<uint8_t, 2048> block;  // the device's 1024 samples
  double played = 0;
  for (size_t n = block.size(); n == block.size(); played += double(n)) {
    n = timed("ms of CPU for one of the device's blocks", size, [&] { return stream->read(block); });
    if (played > kMostPlayedBytes) found("bytes played at least", size, played);
  }
  if (mostHeld - before > kMostHeldBytes) found("MB held at once", size, double(mostHeld - before) / (1 << 20));
  return 0;
}
