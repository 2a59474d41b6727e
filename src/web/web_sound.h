// The game's sound in the browser: each play request is remembered for the page's read-only hook
// (sound.last, sound.count, as the script runner shows them) and handed to the sounding backend.
#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "sound/sound_service.h"

namespace skid {

class WebSound final : public SoundService {
 public:
  explicit WebSound(std::unique_ptr<SoundService> backend) : backend_(std::move(backend)) {}

  void play(const std::string& path) override {
    last_ = path;
    ++count_;
    if (backend_) backend_->play(path);
  }
  // The program ended: whatever plays stops and nothing sounds any more.
  void silence() { backend_.reset(); }

  const std::string& last() const { return last_; }
  int64_t count() const { return count_; }

 private:
  std::unique_ptr<SoundService> backend_;
  std::string last_;
  int64_t count_ = 0;
};

}  // namespace skid
