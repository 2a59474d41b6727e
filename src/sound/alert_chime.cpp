/*
 * Synthesizes the alert as two decaying bell strokes, the second 0.16 s after the first, summed
 * for each sample, ramped in over 3 ms, faded out over the last 50 ms and scaled to 16-bit.
 */
#include "sound/alert_chime.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace skid {

std::vector<int16_t> alertChime(int rate) {
  struct Stroke {
    double start, freq;
  };
  constexpr Stroke kStrokes[] = {{0.0, 1318.5}, {0.16, 1046.5}};
  constexpr double kLength = 0.75, kVolume = 0.3;
  // The length truncates: at 22050 Hz, 0.75 × 22050 = 16537.5 gives 16537 samples.
  std::vector<int16_t> samples(size_t(kLength * rate));
  for (size_t i = 0; i < samples.size(); ++i) {
    const double t = double(i) / rate;
    double v = 0;
    for (const Stroke& s : kStrokes) {
      const double dt = t - s.start;
      if (dt < 0) continue;
      const double w = 2 * std::numbers::pi * s.freq * dt;
      const double strike = std::min(1.0, dt / 0.003);
      // A bell's upper partial dies faster than its fundamental.
      v += strike * (std::exp(-6 * dt) * std::sin(w) + 0.35 * std::exp(-14 * dt) * std::sin(2.76 * w));
    }
    const double fadeOut = std::min(1.0, (kLength - t) / 0.05);
    // One stroke peaks at most 1 + 0.35 = 1.35, so two strokes at 0.3 stay below 0.6 of full
    // scale.
    samples[i] = int16_t(std::lround(32767 * kVolume * fadeOut * v / 1.35));
  }
  return samples;
}

}  // namespace skid
