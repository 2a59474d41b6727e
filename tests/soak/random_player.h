// A player who does anything the mouse and keyboard allow, at random, through the same input paths
// as the real window and the script runner. Never the Exit button: the soak wants the program alive.
#pragma once
#include <cstdint>
#include <random>
#include <string>
#include <vector>

namespace skid {
class Control;
class Window;
namespace sim {
class Session;
}
}  // namespace skid

namespace skid::soak {

struct PlayerTally {
  int64_t clicks = 0, pixelClicks = 0, keys = 0, holds = 0, slides = 0, texts = 0;
};

class RandomPlayer {
 public:
  RandomPlayer(sim::Session& session, uint32_t seed);

  // Does one thing and returns how long to wait, in microseconds, before the next.
  int64_t act();
  const PlayerTally& tally() const { return tally_; }

 private:
  int64_t clickSomething();
  int64_t clickAnywhere();
  int64_t pressKey();
  int64_t holdKey();
  int64_t slideSomething();
  int64_t typeSomething();
  int64_t pause();

  std::vector<Control*> reachable(bool (*wanted)(const Control&));
  void press(int32_t code, const std::string& text);
  int pick(size_t n) { return std::uniform_int_distribution<int>(0, int(n) - 1)(random_); }

  sim::Session& session_;
  std::mt19937 random_;
  int heldKey_ = 0;  // index into the key table while repeatsLeft_ runs
  int64_t repeatsLeft_ = 0;
  PlayerTally tally_;
};

}  // namespace skid::soak
