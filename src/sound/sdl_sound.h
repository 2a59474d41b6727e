// The game's sound backend on SDL's own audio device.
#pragma once
#include <memory>
#include <string>

#include "sound/sound_service.h"

namespace skid {

// What the backend did with the last play request.
enum class SoundOutcome {
  Silent,  // no audio device: nothing sounds
  File,    // the file plays
  Alert,   // the file is missing or cannot be played: our alert chime sounds instead
};

// One sound at a time; every request replaces what this program is playing. Files are read by
// content, whatever their names, relative to a base folder (the working directory), and played as
// they are read (sdl_wave_stream.h).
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

// Opens the audio device. Without one the game runs silently: the service then plays nothing.
std::unique_ptr<SoundService> openSdlSound();

}  // namespace skid
