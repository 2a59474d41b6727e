#include "sound/sdl_sound.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cmath>
#include <numbers>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "app/data_file.h"
#include "app/file_bytes.h"
#include "sound/wave_file.h"
#include "sound/wave_header.h"

namespace skid {

namespace {

constexpr int kChannel = 0;
constexpr int kRate = 22050;  // the rate of the game's own files, so they play unconverted

struct ChunkFree {
  void operator()(Mix_Chunk* c) const { Mix_FreeChunk(c); }
};
using SharedChunk = std::shared_ptr<Mix_Chunk>;

// The alert for a sound that cannot be played: two bell strokes falling a major third.
std::vector<int16_t> alertChime() {
  struct Stroke {
    double start, freq;
  };
  constexpr Stroke kStrokes[] = {{0.0, 1318.5}, {0.16, 1046.5}};
  constexpr double kLength = 0.75, kVolume = 0.3;
  std::vector<int16_t> samples(size_t(kLength * kRate));
  for (size_t i = 0; i < samples.size(); ++i) {
    const double t = double(i) / kRate;
    double v = 0;
    for (const Stroke& s : kStrokes) {
      const double dt = t - s.start;
      if (dt < 0) continue;
      const double w = 2 * std::numbers::pi * s.freq * dt;
      const double strike = std::min(1.0, dt / 0.003);
      // A bell's upper partial dies faster than its fundamental.
      v += strike * (std::exp(-6 * dt) * std::sin(w) + 0.35 * std::exp(-14 * dt) * std::sin(2.76 * w));
    }
    const double fadeOut = std::min(1.0, (kLength - t) / 0.05);
    samples[i] = int16_t(std::lround(32767 * kVolume * fadeOut * v / 1.35));
  }
  return samples;
}

}  // namespace

struct SdlSound::Device {
  SharedChunk alert;
  SharedChunk file;  // the file channel 0 plays or last played
  // The music restarts every 115 s, often in the middle of a race: a file whose content is unchanged
  // is not decoded again. A file that went away or changed is read afresh.
  struct Decoded {
    FileStamp stamp;
    SharedChunk chunk;
  };
  std::unordered_map<std::string, Decoded> decoded;

  SharedChunk load(const std::string& full) {
    const std::optional<FileStamp> stamp = FileStamp::of(full);
    if (!stamp) {
      decoded.erase(full);
      return nullptr;
    }
    if (auto it = decoded.find(full); it != decoded.end() && it->second.stamp == *stamp) return it->second.chunk;
    // What is checked is what is decoded: the file is read once, whole.
    const std::optional<std::vector<uint8_t>> bytes = readFileBytes(full, kMaxSoundFileBytes);
    SharedChunk chunk = bytes ? decodeSound(*bytes) : nullptr;
    if (chunk) decoded[full] = Decoded{*stamp, chunk};
    else decoded.erase(full);
    return chunk;
  }

  ~Device() {
    Mix_HaltChannel(-1);
    file.reset();
    decoded.clear();
    alert.reset();
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }
};

SharedChunk decodeSound(std::span<const uint8_t> file) {
  // The mixer sets aside memory for whatever sizes a wave claims: they are ours to check first. Both
  // go by the RIFF header, never by the name, so a music file named "*.sd" loads too.
  if (!waveHeaderHolds(file)) return nullptr;
  SDL_RWops* rw = SDL_RWFromConstMem(file.data(), int(file.size()));
  if (!rw) return nullptr;
  // SDL_mixer 2.6.2 leaves some streams it was told to close open when their loading fails: the
  // stream stays ours to close.
  Mix_Chunk* chunk = Mix_LoadWAV_RW(rw, 0);
  SDL_RWclose(rw);
  return chunk ? SharedChunk(chunk, ChunkFree{}) : nullptr;
}

SdlSound::SdlSound(std::string baseDir) : baseDir_(std::move(baseDir)) {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return;
  if (Mix_OpenAudio(kRate, AUDIO_S16SYS, 2, 1024) != 0) {
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return;
  }
  device_ = std::make_unique<Device>();
  const std::vector<uint8_t> wave = encodeWave(alertChime(), kRate);
  device_->alert = decodeSound(wave);
}

SdlSound::~SdlSound() = default;

void SdlSound::play(const std::string& path) {
  if (!device_) return;
  SharedChunk next = device_->load(inFolder(baseDir_, path));
  last_ = next ? SoundOutcome::File : SoundOutcome::Alert;
  Mix_Chunk* chunk = next ? next.get() : device_->alert.get();
  // Playing on the busy channel halts what it played; halt it ourselves if nothing new starts.
  if (!chunk || Mix_PlayChannel(kChannel, chunk, 0) < 0) Mix_HaltChannel(kChannel);
  // The previous file is off the channel now; it goes unless it is kept decoded.
  device_->file = std::move(next);
}

bool SdlSound::playing() const { return device_ && Mix_Playing(kChannel) != 0; }

std::unique_ptr<SoundService> openSdlSound() { return std::make_unique<SdlSound>(); }

}  // namespace skid
