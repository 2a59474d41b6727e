// The game's sound backend on SDL_mixer.
#pragma once
#include <cstdint>
#include <memory>
#include <span>
#include <string>

#include "sound/sound_service.h"

struct Mix_Chunk;

namespace skid {

// What the backend did with the last play request.
enum class SoundOutcome {
  Silent,  // no audio device: nothing sounds
  File,    // the file plays
  Alert,   // the file is missing or cannot be played: our alert chime sounds instead
};

// One sound at a time on one mixer channel; every request replaces what this program is playing.
// Files are read by content, whatever their names, relative to a base folder (the working directory).
class SdlSound final : public SoundService {
 public:
  explicit SdlSound(std::string baseDir = ".");
  ~SdlSound() override;
  SdlSound(const SdlSound&) = delete;
  SdlSound& operator=(const SdlSound&) = delete;

  void play(const std::string& path) override;

  bool hasDevice() const { return device_ != nullptr; }
  SoundOutcome lastOutcome() const { return last_; }
  bool playing() const;

 private:
  struct Device;
  std::unique_ptr<Device> device_;
  std::string baseDir_;
  SoundOutcome last_ = SoundOutcome::Silent;
};

// A whole sound file's content decoded for the open mixer, or null when it is not a wave whose
// sizes hold or the mixer cannot decode it.
std::shared_ptr<Mix_Chunk> decodeSound(std::span<const uint8_t> file);

// Opens the audio device. Without one the game runs silently: the service then plays nothing.
std::unique_ptr<SoundService> openSdlSound();

}  // namespace skid
