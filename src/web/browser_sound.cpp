#include "web/browser_sound.h"

#include <emscripten.h>

#include <memory>
#include <new>
#include <span>
#include <vector>

#include "files/data_file.h"
#include "files/regular_file.h"
#include "files/wave_file.h"
#include "sound/alert_chime.h"
#include "sound/sdl_wave_stream.h"

namespace skid {

namespace {

// 16-bit mono samples at `rate`, `count` of them; the page copies them before this returns.
EM_JS(void, page_sound_play, (const uint8_t* samples, uint32_t count, int32_t rate),
      { Module.skidPage.sound.play(new Int16Array(HEAPU8.slice(samples, samples + 2 * count).buffer), rate); });
EM_JS(void, page_sound_stop, (), {
  if (Module.skidPage.sound) Module.skidPage.sound.stop();  // none before the game has started
});
EM_JS(bool, page_still_fetching, (const char* path), { return Module.skidPage.stillFetching(UTF8ToString(path)); });

// The file's sound, or null when it cannot be played. A file the game cannot find the memory to
// open is one it cannot play: the alert sounds instead, as for any other.
std::unique_ptr<WaveStream> openSound(const std::string& path) {
  try {
    return WaveStream::open(RegularFile::open(inFolder(".", path)));
  } catch (const std::bad_alloc&) {
    return nullptr;
  }
}

// All of a sound's samples, read a block at a time as the device reads them.
std::vector<uint8_t> readAll(WaveStream& sound) {
  constexpr size_t kBlockBytes = 64 * 1024;
  std::vector<uint8_t> out;
  for (size_t got = kBlockBytes; got == kBlockBytes;) {
    const size_t at = out.size();
    out.resize(at + kBlockBytes);
    got = sound.read(std::span(out).subspan(at));
    out.resize(at + got);
  }
  return out;
}

}  // namespace

BrowserSound::BrowserSound() : alert_(encodeWave(alertChime(kPlaybackRate), kPlaybackRate)) {}

BrowserSound::~BrowserSound() { page_sound_stop(); }

void BrowserSound::play(const std::string& path) {
  waitingFor_.clear();
  if (page_still_fetching(path.c_str())) {
    waitingFor_ = path;
    return page_sound_stop();
  }
  std::unique_ptr<WaveStream> sound = openSound(path);
  if (!sound) sound = WaveStream::open(std::make_unique<MemoryBytes>(alert_));
  const std::vector<uint8_t> samples = readAll(*sound);
  page_sound_play(samples.data(), uint32_t(samples.size() / 2), kPlaybackRate);
}

void BrowserSound::fetched(const std::string& path) {
  if (path == waitingFor_) play(path);
}

}  // namespace skid
