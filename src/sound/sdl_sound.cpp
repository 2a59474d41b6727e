#include "sound/sdl_sound.h"

#include <SDL.h>

#include <cstring>
#include <new>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "files/data_file.h"
#include "files/regular_file.h"
#include "files/wave_file.h"
#include "sound/alert_chime.h"
#include "sound/sdl_wave_stream.h"

namespace skid {

namespace {

constexpr uint16_t kDeviceFrames = 1024;  // about 46 ms a callback

// The file's sound, or null when it cannot be played. A file the game cannot find the memory to
// open is one it cannot play: the alert sounds instead, as for any other.
std::unique_ptr<WaveStream> openSound(const std::string& path) {
  try {
    return WaveStream::open(RegularFile::open(path));
  } catch (const std::bad_alloc&) {
    return nullptr;
  }
}

}  // namespace

// The device plays one sound from its start to its end, then silence. Mono at the files' rate: the
// device converts to whatever the hardware wants, so no sound is kept widened to stereo.
struct SdlSound::Device {
  SDL_AudioDeviceID id = 0;
  // What the callback reads, changed only under the device's lock.
  WaveStream* current = nullptr;
  bool ended = false;

  std::optional<MemoryBytes> alert;  // made the first time a file cannot be played
  std::unique_ptr<WaveStream> sound;  // the sound playing or last played, kept while the device reads it

  static void SDLCALL fill(void* self, Uint8* stream, int length) { static_cast<Device*>(self)->fill(stream, size_t(length)); }

  void fill(Uint8* stream, size_t length) {
    size_t copied = 0;
    if (current && !ended) {
      copied = current->read({stream, length});
      ended = copied < length;
    }
    std::memset(stream + copied, 0, length - copied);  // silence of signed samples
  }

  void start(WaveStream* s) {
    SDL_LockAudioDevice(id);
    current = s;
    ended = false;
    SDL_UnlockAudioDevice(id);
  }

  bool busy() {
    SDL_LockAudioDevice(id);
    const bool sounding = current && !ended;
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
  SDL_PauseAudioDevice(device->id, 0);
  device_ = std::move(device);
}

SdlSound::~SdlSound() = default;

void SdlSound::play(const std::string& path) {
  if (!device_) return;
  // The request replaces what plays: it stops first, so that the sound it replaces is closed
  // before the next one opens.
  device_->start(nullptr);
  device_->sound.reset();
  device_->sound = openSound(inFolder(baseDir_, path));
  last_ = device_->sound ? SoundOutcome::File : SoundOutcome::Alert;
  if (!device_->sound) {
    // A millisecond's work that most games never need, not to be done before the first picture.
    if (!device_->alert) device_->alert.emplace(encodeWave(alertChime(kPlaybackRate), kPlaybackRate));
    device_->sound = WaveStream::open(std::make_unique<MemoryBytes>(*device_->alert));
  }
  device_->start(device_->sound.get());
}

bool SdlSound::playing() const { return device_ && device_->busy(); }

std::unique_ptr<SoundService> openSdlSound() { return std::make_unique<SdlSound>(); }

}  // namespace skid
