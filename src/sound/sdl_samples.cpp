#include "sound/sdl_samples.h"

#include <SDL.h>

#include <algorithm>
#include <bit>
#include <climits>
#include <memory>

#include "files/wave_decode.h"

namespace skid {

namespace {

// The converter's name for a sample type; 24-bit samples reach it widened to 32 bits.
SDL_AudioFormat sdlFormat(SampleType type) {
  switch (type) {
    case SampleType::Unsigned8: return AUDIO_U8;
    case SampleType::Signed16: return AUDIO_S16LSB;
    case SampleType::Float32: return AUDIO_F32LSB;
    default: return AUDIO_S32LSB;
  }
}

// 24-bit samples as the high three bytes of 32-bit ones.
std::vector<uint8_t> widened(std::span<const uint8_t> samples24) {
  std::vector<uint8_t> out;
  out.reserve(samples24.size() / 3 * 4);
  for (size_t i = 0; i + 3 <= samples24.size(); i += 3) out.insert(out.end(), {0, samples24[i], samples24[i + 1], samples24[i + 2]});
  return out;
}

// The samples resampled and mixed down to the device's format by SDL's converter, which wants
// room for its work in the buffer it converts in place.
std::shared_ptr<const Samples> converted(const WaveSamples& wave) {
  SDL_AudioCVT cvt;
  if (SDL_BuildAudioCVT(&cvt, sdlFormat(wave.type), uint8_t(wave.channels), wave.rate, AUDIO_S16SYS, 1, kPlaybackRate) < 0)
    return nullptr;
  // A wave without samples plays, as nothing.
  if (wave.frames.empty()) return std::make_shared<const Samples>(std::vector<uint8_t>{}, std::span<const uint8_t>{});
  const std::vector<uint8_t> wide = wave.type == SampleType::Signed24 ? widened(wave.frames) : std::vector<uint8_t>{};
  const std::span<const uint8_t> in = wide.empty() ? wave.frames : std::span<const uint8_t>(wide);
  if (in.size() > size_t(INT_MAX / cvt.len_mult)) return nullptr;
  std::vector<uint8_t> out(in.size() * size_t(cvt.len_mult));
  std::copy(in.begin(), in.end(), out.begin());
  cvt.buf = out.data();
  cvt.len = int(in.size());
  if (SDL_ConvertAudio(&cvt) != 0) return nullptr;
  out.resize(size_t(cvt.len_cvt));
  out.shrink_to_fit();
  const std::span<const uint8_t> all(out);
  return std::make_shared<const Samples>(std::move(out), all);
}

}  // namespace

Samples::Samples(std::vector<uint8_t> storage, std::span<const uint8_t> part)
    : storage_(std::move(storage)), offset_(size_t(part.data() - storage_.data())), size_(part.size()) {}

std::shared_ptr<const Samples> decodeSound(std::vector<uint8_t> file) {
  const std::optional<WaveSamples> wave = readWave(file);
  if (!wave) return nullptr;
  const bool playsAsItLies = wave->type == SampleType::Signed16 && wave->channels == 1 &&
                             wave->rate == kPlaybackRate && std::endian::native == std::endian::little;
  if (playsAsItLies) return std::make_shared<const Samples>(std::move(file), wave->frames);
  return converted(*wave);
}

}  // namespace skid
