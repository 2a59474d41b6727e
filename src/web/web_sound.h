// The game's sound in the browser: each play request is remembered for the page's read-only hook
// (sound.last, sound.count, as the script runner shows them) and handed to the page's sound.
#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "sound/sound_service.h"
#include "web/browser_sound.h"

namespace skid {

class WebSound final : public SoundService {
 public:
  void play(const std::string& path) override {
    last_ = path;
    ++count_;
    if (backend_) backend_->play(path);
  }
  // The page is done fetching a file that came after the start.
  void fetched(const std::string& path) {
    if (backend_) backend_->fetched(path);
  }
  // The program ended: whatever plays stops and nothing sounds any more.
  void silence() { backend_.reset(); }

  const std::string& last() const { return last_; }
  int64_t count() const { return count_; }

 private:
  std::unique_ptr<BrowserSound> backend_ = std::make_unique<BrowserSound>();
  std::string last_;
  int64_t count_ = 0;
};

}  // namespace skid
