// Layer sim/: the headless session and the script runner skidgame-sim. It may include input/ (so that
// scripted keys and pads go through the real windows' translation), paint/ and every layer below;
// never a front end (desktop/, web/).
//
// The headless game: the program on a virtual clock, with a recording sound backend and a stand-in
// for the window manager. Tests, benchmarks and the script runner drive it.
#pragma once
#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>

#include "app/app.h"
#include "files/icon_file_loader.h"
#include "sound/sound_service.h"

namespace skid::sim {

struct SessionOptions {
  bool plain = false;
  std::optional<uint32_t> seed;  // default: the clock, as in the game
  int64_t baseTickUs = Scheduler::kDefaultBaseTickUs;
  int32_t screenWidth = 1280, screenHeight = 1024;
  std::string dataDir = ".";
};

// Remembers the play requests instead of sounding them.
class RecordingSound final : public SoundService {
 public:
  void play(const std::string& path) override {
    last = path;
    ++count;
  }
  std::string last;
  int64_t count = 0;
};

// With no window manager the main window keeps its 170 x 46 client area until it is first
// maximized, and has the whole screen from then on.
class SimHost final : public WindowHost {
 public:
  SimHost(int32_t w, int32_t h) : screenW_(w), screenH_(h) {}
  void windowChanged(Window& w) override {
    if (w.windowState() != WindowState::Maximized) return;
    const auto given = given_.find(&w);
    if (given == given_.end()) w.setClientSize(screenW_, screenH_);
    else w.setClientSize(given->second.first, given->second.second);
  }
  // A recording says what a real window manager gave a window: maximized, it keeps that area.
  void sized(Window& w, int32_t width, int32_t height) {
    if (w.windowState() == WindowState::Maximized) given_[&w] = {width, height};
    w.setClientSize(width, height);
  }

 private:
  int32_t screenW_, screenH_;
  std::unordered_map<const Window*, std::pair<int32_t, int32_t>> given_;
};

class Session {
 public:
  explicit Session(const SessionOptions& options = {});

  App& app() { return *app_; }
  TForm1& form1() { return app_->form1(); }
  Window& window1() { return app_->form1Window(); }
  RecordingSound& sound() { return sound_; }
  const std::string& faults() const { return faults_; }  // what the per-event guard caught

  // A timer counts up to 2^31 - 1 ms past now and falls due at a base tick (16 ms at most) after
  // that: the virtual clock stops that far short of int64's end, so no due time can overflow.
  static constexpr int64_t kLatestUs = std::numeric_limits<int64_t>::max() - int64_t{INT32_MAX} * 1000 - 16000;

  int64_t nowUs() const { return app_->scheduler().nowUs(); }
  int64_t timeLeftUs() const { return kLatestUs - nowUs(); }
  // Advances virtual time, delivering every base tick on the way; at most timeLeftUs().
  void waitMs(double ms);
  void waitUs(int64_t us);
  // As a real loop that fell behind: the base ticks of the next `us` run as one at its end.
  void lateUs(int64_t us);
  // The window manager gave `w` a client area of `width` x `height`.
  void sized(Window& w, int32_t width, int32_t height) { host_.sized(w, width, height); }

 private:
  RecordingSound sound_;
  IconFileLoader icons_;
  SimHost host_;
  std::string faults_;
  std::unique_ptr<App> app_;
};

}  // namespace skid::sim
