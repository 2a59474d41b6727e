// The alert the game sounds for a sound file it cannot play: two bell strokes falling a major third.
#pragma once
#include <cstdint>
#include <vector>

namespace skid {

// Three quarters of a second of 16-bit mono samples at `rate`.
std::vector<int16_t> alertChime(int rate);

}  // namespace skid
