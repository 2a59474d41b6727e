/*
 * Holds the five counters and one shared Mersenne Twister; random draws uniformly from 0 to |n|-1.
 */
#include "app/counters.h"

#include <random>

namespace skid {

Counter points, power, turboPower, hudTime, resultTime;

namespace {
std::mt19937 generator;
}

void randomize(uint32_t seed) { generator.seed(seed); }

int32_t random(int32_t n) {
  if (n == 0) return 0;
  // The negation is done in 64 bits, so n = INT32_MIN gives 2147483648 instead of overflowing.
  const uint64_t range = n > 0 ? uint64_t(n) : uint64_t(-int64_t(n));
  std::uniform_int_distribution<uint64_t> draw(0, range - 1);
  return static_cast<int32_t>(draw(generator));
}

}  // namespace skid
