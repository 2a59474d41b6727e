// Writes one of the game's sound files: sound_gen menu|level|screech|silence OUT
// Every file is 16-bit mono PCM in a RIFF/WAVE container, whatever its name.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <exception>
#include <functional>
#include <string_view>

#include "effects.h"
#include "files/wave_file.h"
#include "output_file.h"
#include "songs.h"
#include "synth.h"

namespace {

using namespace skid::tools;

struct Sound {
  std::string_view name;
  std::function<std::vector<float>()> make;
};

// The names accepted as the first argument, each paired with the function that renders its
// samples. main picks an entry by exact name match.
const Sound kSounds[] = {
    {"menu", [] { return renderSong(menuSong()); }},
    {"level", [] { return renderSong(levelSong()); }},
    {"screech", tyreScreech},
    {"silence", silence},
};

std::vector<int16_t> toPcm(const std::vector<float>& samples) {
  std::vector<int16_t> pcm(samples.size());
  // Clamps each sample to -1..1, scales it by 32767 and rounds to nearest. So -1 maps to -32767,
  // and -32768 is never produced.
  std::ranges::transform(samples, pcm.begin(), [](float s) { return int16_t(std::lround(std::clamp(s, -1.0f, 1.0f) * 32767)); });
  return pcm;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: sound_gen menu|level|screech|silence OUT\n");
    return 2;
  }
  const auto* sound = std::ranges::find(kSounds, std::string_view(argv[1]), &Sound::name);
  if (sound == std::end(kSounds)) {
    std::fprintf(stderr, "sound_gen: no sound \"%s\"\n", argv[1]);
    return 2;
  }
  // Any exception from rendering, encoding or writing ends the program with exit code 1. Bad
  // arguments return 2 before any work is done.
  try {
    skid::tools::writeOutput(argv[2], skid::encodeWave(toPcm(sound->make()), kSampleRate));
  } catch (const std::exception& e) {
    std::fprintf(stderr, "sound_gen: %s\n", e.what());
    return 1;
  }
  return 0;
}
