// Layer sound/: the sound service, the music timers and the backend on SDL's audio device. It may
// include app/, timing/ and files/.
//
// The game's one sound call: play a file by path, asynchronously, replacing whatever this program
// is playing. Paths are relative to the working directory.
#pragma once
#include <string>

namespace skid {

class SoundService {
 public:
  virtual ~SoundService() = default;
  virtual void play(const std::string& path) = 0;
};

// Plays nothing; for programs and tests that have no use for sound.
class SilentSound final : public SoundService {
 public:
  void play(const std::string&) override {}
};

}  // namespace skid
