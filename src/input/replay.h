// A recording played back in a real window (the desktop's or the page's) at real speed: its inputs
// come at the times they were recorded, through the same paths as the player's, until the recording
// ends or the player takes over. What the window manager did and the checks at the end are the
// script runner's business.
#pragma once
#include <cstdint>
#include <functional>
#include <iosfwd>
#include <string>
#include <vector>

#include "input/recording.h"

namespace skid {

class App;
class PointerInput;

class Replay {
 public:
  enum class Verb : uint8_t { MouseDown, MouseMove, MouseUp, Wheel, KeyDown, Text, Close, CloseScaling };
  struct Input {
    int64_t us;
    Verb verb;
    int32_t x = 0, y = 0;  // the mouse's client point, or the wheel's notches
    bool shift = false;    // mousedown and wheel
    int32_t key = 0;       // keydown: the key code plus modifier flags
    std::string text = {};  // text
  };

  // Reads a recording named `name` in messages. Throws std::runtime_error, with the name and line,
  // for one that is not a recording.
  Replay(std::istream& in, const std::string& name);
  // Reads the file `path`, which must exist.
  static Replay fromFile(const std::string& path);

  const RecordingHeader& header() const { return header_; }
  // The inputs due by `nowUs` that have not been played yet; empty once the player took over.
  std::vector<Input> due(int64_t nowUs);
  // When the next input is due; -1 when none is left.
  int64_t nextUs() const { return next_ < inputs_.size() ? inputs_[next_].us : -1; }
  // The player's own click or key ends the replay.
  void stop() { next_ = inputs_.size(); }

 private:
  RecordingHeader header_;
  std::vector<Input> inputs_;
  size_t next_ = 0;
};

// Where a replayed input goes in a window: the pointer as the player's mouse, and the window's own
// ways with keys and close boxes, so that a replay takes the player's very paths.
struct ReplayTarget {
  PointerInput& pointer;
  std::function<void(int32_t keyWithFlags)> key;
  std::function<void(Window& window)> closeBox;
};
void play(App& app, const ReplayTarget& target, const Replay::Input& input);

}  // namespace skid
