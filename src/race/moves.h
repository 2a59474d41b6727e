// Layer race/: the race's handlers (round setup, driving, track rules, obstacles, pickups, clock). It
// may include playfield/, app/, timing/ and files/.
//
// Small pieces the race handlers share: inclusive ranges of pixels, whole-pixel shifts of a
// sprite, and the hand-over from one timer of a chain to the next.
#pragma once
#include <cstdint>
#include <limits>

#include "app/control.h"
#include "app/timer.h"

namespace skid::race {

// An inclusive range of signed pixel values.
struct Range {
  int32_t lo, hi;
  constexpr bool holds(int32_t v) const { return lo <= v && v <= hi; }
};
inline constexpr Range kAnywhere{std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()};

// Positions are signed 32-bit and never clamped; a shift wraps like the game's arithmetic rather
// than overflowing.
constexpr int32_t shifted(int32_t v, int32_t d) {
  return static_cast<int32_t>(static_cast<uint32_t>(v) + static_cast<uint32_t>(d));
}
inline void shiftLeft(Control& c, int32_t dx) { c.setLeft(shifted(c.left(), dx)); }
inline void shiftTop(Control& c, int32_t dy) { c.setTop(shifted(c.top(), dy)); }

// A chain's step ends by switching its own timer off and the next one on, which starts the next
// timer's full period from now.
inline void handOver(Timer& from, Timer& to) {
  from.setEnabled(false);
  to.setEnabled(true);
}

}  // namespace skid::race
