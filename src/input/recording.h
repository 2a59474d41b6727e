// A session kept as a script in the script runner's own language, written while the player plays
// and read back by the runner (which checks it) and by the real window (which plays it again).
//
//   # skidmoor recording, version 1.2.0: --seed 1702648712 --screen 1280x1005 --plain
//   wait 4015.625
//   mousedown 529 312
//   mouseup 529 312
//   wait 33.017
//   keydown ctrl+Insert
//   text "a"
//   late 97.5
//   close
//   expect app.time == 61234.5
//
// Every input comes at the virtual time the model received it: a `wait` (milliseconds, to the
// microsecond) brings the clock there, delivering each base tick on the way. Where the real loop
// fell behind and ran several base ticks as one, a `late` line says so.
#pragma once
#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/window.h"

namespace skid {

class App;

struct RecordingHeader {
  uint32_t seed = 0;
  int32_t screenWidth = 0, screenHeight = 0;  // the client area a maximized main window fills
  bool plain = false;
  std::string version;
};

std::string headerLine(const RecordingHeader& h);
// Empty when `line` is not a recording's header; throws std::invalid_argument for a damaged one.
std::optional<RecordingHeader> readHeader(std::string_view line);

// The lines of the inputs, as the runner reads them.
std::string mouseLine(std::string_view verb, int32_t x, int32_t y, bool extend);  // mousedown, mousemove, mouseup
std::string wheelLine(int32_t notchesX, int32_t notchesY, bool sideways);
std::string keyLine(int32_t keyWithFlags);  // empty for a key no name stands for
std::string textLine(std::string_view text);
std::string areaLine(const Window& w);    // the client area the window manager gave
std::string stateLine(const Window& w);   // the window state the window manager set
std::string closeLine(const Window& w);   // the window's close box

// The end state a replay must reach: the clock, the car, the counters, the panels and the texts.
std::vector<std::string> finalExpects(App& app);

class Recorder {
 public:
  // Creates (or empties) `path` and writes the header. Throws std::runtime_error, saying why, when
  // the file cannot be written: better no game than a game whose recording is lost.
  Recorder(const std::string& path, const RecordingHeader& header);
  ~Recorder();
  Recorder(const Recorder&) = delete;
  Recorder& operator=(const Recorder&) = delete;

  // `line` came at virtual time `us`.
  void input(int64_t us, const std::string& line);
  // The loop ran the base ticks after `lastRunUs` as one at `us`.
  void late(int64_t lastRunUs, int64_t us);
  // Lines still held back reach the file once they are a second old: a crash loses at most that.
  void keepUp(int64_t us);
  // The program ended at `us`: the expects of its end state, then the file is closed. Returns an
  // error message, empty when the whole recording reached the disk.
  std::string finish(int64_t us, const std::vector<std::string>& expects);

 private:
  void waitTo(int64_t us);
  void write(const std::string& line, int64_t us);

  std::string path_;
  FILE* file_;
  int64_t writtenUs_ = 0;  // the runner's clock after the lines so far
  int64_t heldSinceUs_ = 0;
  bool pending_ = false;  // lines written since the last flush
  std::string error_;  // the first write that failed
};

}  // namespace skid
