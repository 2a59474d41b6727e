// Fuzz target: the sound backend's loading of whatever file the fuzzer makes: the size checks, then
// our wave decoder and SDL's converter. Whatever loads must fit the longest sound we allow.
#include <cstdint>
#include <cstdio>
#include <vector>

#include "files/wave_header.h"
#include "sound/sdl_samples.h"

namespace {

// The device's format: 16-bit mono frames at the playback rate, and a second to spare for the
// converter's rounding.
constexpr double kMaxDecodedBytes = (skid::kMaxSoundSeconds + 1) * skid::kPlaybackRate * 2;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const auto samples = skid::decodeSound(std::vector<uint8_t>(data, data + size));
  if (samples && double(samples->bytes().size()) > kMaxDecodedBytes) {
    std::fprintf(stderr, "a %zu-byte file decoded to %zu bytes\n", size, samples->bytes().size());
    __builtin_trap();
  }
  return 0;
}
