// The game's five counters and its random generator: the only state that lives outside the controls.
#pragma once
#include <cstdint>

namespace skid {

// A signed 32-bit counter that wraps on overflow instead of invoking undefined behaviour.
class Counter {
 public:
  constexpr Counter(int32_t v = 0) : value_(v) {}
  constexpr operator int32_t() const { return value_; }
  Counter& operator+=(int32_t d) {
    value_ = static_cast<int32_t>(static_cast<uint32_t>(value_) + static_cast<uint32_t>(d));
    return *this;
  }

 private:
  int32_t value_;
};

extern Counter points;
extern Counter power;
extern Counter turboPower;
extern Counter hudTime;
extern Counter resultTime;

// Seeds the generator; the game does it once, from the clock, when the main window is created.
void randomize(uint32_t seed);
// 0..n-1 for n > 0; 0 for n = 0; 0..-n-1 for n < 0.
int32_t random(int32_t n);

}  // namespace skid
