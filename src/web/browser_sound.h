// The game's sound in the page: each play request hands the whole sound, as the desktop's device
// would play it (sdl_wave_stream.h), to the page (web/page_sound.js), which plays it on the browser's
// own audio thread. One sound at a time, the new one replacing whatever plays; a file missing or
// unplayable sounds our alert.
//
// The music tracks come after the game has started: the page fetches them compressed and writes
// them where the game looks for them. A request for a track still on its way waits for it in
// silence and sounds once it is there; had it failed to come, the alert sounds, as for any missing
// file.
#pragma once
#include <string>

#include "files/byte_source.h"
#include "sound/sound_service.h"

namespace skid {

class BrowserSound final : public SoundService {
 public:
  BrowserSound();
  ~BrowserSound() override;  // whatever plays stops
  BrowserSound(const BrowserSound&) = delete;
  BrowserSound& operator=(const BrowserSound&) = delete;

  void play(const std::string& path) override;
  // The page is done fetching `path`, whether it came or not.
  void fetched(const std::string& path);

 private:
  MemoryBytes alert_;
  std::string waitingFor_;  // the request that waits for its file, if any
};

}  // namespace skid
