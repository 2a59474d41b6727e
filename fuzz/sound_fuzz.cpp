// Fuzz target: the sound backend's loading of whatever file the fuzzer makes: the size checks,
// then SDL_mixer on SDL's silent audio driver. Whatever loads must fit the longest sound we allow.
#include <SDL_mixer.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "sound/sdl_sound.h"
#include "sound/wave_header.h"

namespace {

// The mixer's format: 22050 frames a second of two 16-bit samples, and a second to spare for its
// rounding.
constexpr double kMaxDecodedBytes = (skid::kMaxSoundSeconds + 1) * 22050 * 4;

// The mixer decodes only while its device is open: one device, opened on the first input, serves
// every input.
void openDevice() {
  static const skid::SdlSound device;
  if (!device.hasDevice()) {
    std::fprintf(stderr, "sound_fuzz: no audio device on the dummy driver\n");
    std::exit(1);
  }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  ::setenv("SDL_AUDIODRIVER", "dummy", 1);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  openDevice();
  const auto chunk = skid::decodeSound({data, size});
  if (chunk && double(chunk->alen) > kMaxDecodedBytes) {
    std::fprintf(stderr, "a %zu-byte file decoded to %u bytes\n", size, chunk->alen);
    __builtin_trap();
  }
  return 0;
}
