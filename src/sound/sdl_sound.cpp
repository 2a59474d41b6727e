#include "sound/sdl_sound.h"

#include <SDL.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "files/stamped_cache.h"
#include "files/wave_file.h"
#include "files/wave_header.h"
#include "sound/alert_chime.h"

namespace skid {

namespace {

using SharedSamples = std::shared_ptr<const Samples>;

constexpr uint16_t kDeviceFrames = 1024;  // about 46 ms a callback

// Room for one of the game's music tracks (4.9 MB each) with the effects, but not for both tracks:
// a restart of the music playing is at once, a switch to the other track reads it again (a few
// milliseconds, at a click on the menu).
constexpr uint64_t kKeptSoundBytes = 6 * 1024 * 1024;

}  // namespace

// The device plays one sound from its start to its end, then silence. Mono at the files' rate: the
// device converts to whatever the hardware wants, so no sound is kept widened to stereo.
struct SdlSound::Device {
  SDL_AudioDeviceID id = 0;
  // What the callback reads, changed only under the device's lock.
  const Samples* current = nullptr;
  size_t position = 0;

  SharedSamples alert;
  SharedSamples file;  // the file playing or last played, kept alive while the device reads it
  StampedCache<Samples> decoded{kKeptSoundBytes};

  static void SDLCALL fill(void* self, Uint8* stream, int length) { static_cast<Device*>(self)->fill(stream, size_t(length)); }

  void fill(Uint8* stream, size_t length) {
    size_t copied = 0;
    if (current) {
      const std::span<const uint8_t> bytes = current->bytes();
      copied = std::min(length, bytes.size() - position);
      std::memcpy(stream, bytes.data() + position, copied);
      position += copied;
    }
    std::memset(stream + copied, 0, length - copied);  // silence of signed samples
  }

  void start(const Samples* samples) {
    SDL_LockAudioDevice(id);
    current = samples;
    position = 0;
    SDL_UnlockAudioDevice(id);
  }

  bool busy() {
    SDL_LockAudioDevice(id);
    const bool sounding = current && position < current->bytes().size();
    SDL_UnlockAudioDevice(id);
    return sounding;
  }

  // Made once the audio subsystem is up, which it takes down again.
  ~Device() {
    if (id != 0) SDL_CloseAudioDevice(id);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }
};

SdlSound::SdlSound(std::string baseDir) : baseDir_(std::move(baseDir)) {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return;
  auto device = std::make_unique<Device>();
  SDL_AudioSpec wanted{};
  wanted.freq = kPlaybackRate;
  wanted.format = AUDIO_S16SYS;
  wanted.channels = 1;
  wanted.samples = kDeviceFrames;
  wanted.callback = &Device::fill;
  wanted.userdata = device.get();
  // No changes allowed: SDL converts to the hardware's format itself.
  device->id = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
  if (device->id == 0) return;
  device->alert = decodeSound(encodeWave(alertChime(kPlaybackRate), kPlaybackRate));
  SDL_PauseAudioDevice(device->id, 0);
  device_ = std::move(device);
}

SdlSound::~SdlSound() = default;

void SdlSound::play(const std::string& path) {
  if (!device_) return;
  // The request replaces what plays: it stops first, so that the sound it replaces can go before
  // the next one is decoded.
  device_->start(nullptr);
  device_->file.reset();
  device_->file = device_->decoded.load(inFolder(baseDir_, path), kMaxSoundFileBytes,
                                        [](std::vector<uint8_t> file) { return decodeSound(std::move(file)); });
  last_ = device_->file ? SoundOutcome::File : SoundOutcome::Alert;
  device_->start(device_->file ? device_->file.get() : device_->alert.get());
}

bool SdlSound::playing() const { return device_ && device_->busy(); }

std::unique_ptr<SoundService> openSdlSound() { return std::make_unique<SdlSound>(); }

}  // namespace skid
