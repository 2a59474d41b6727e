/*
 * Renders the effects as float buffers at kSampleRate. tyreScreech steps one sample at a time,
 * mixing a triangle and a saw at a wandering pitch with filtered noise under one envelope; silence
 * is all zeros.
 */
#include "effects.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "synth.h"

namespace skid::tools {

std::vector<float> tyreScreech() {
  constexpr double kLength = 0.45;
  Noise noise(0x7e11u);
  Filter slip, hiss;
  Oscillator squeal(Wave::Triangle), edge(Wave::Saw);
  std::vector<float> out(size_t(kLength * kSampleRate));
  for (size_t i = 0; i < out.size(); ++i) {
    const double t = double(i) * kDt;
    // Rubber sticks and slips at random: the pitch wanders a few dozen hertz, fast.
    const double wander = 2500 * slip.run(noise.next(), 40).low;
    // The pitch glides down linearly from 1350 Hz at the start to 1050 Hz at the end, before the
    // wander is added.
    const double f = 1350 - 300 * t / kLength + wander;
    const double tone = 0.6 * squeal.next(f) + 0.15 * edge.next(f);
    const double rush = 0.35 * hiss.run(noise.next(), 2800, 0.5).band;
    // Rises over 30 ms and fades over the last 150 ms; the 23 Hz term swings the level between 0.7
    // and 1.0.
    const double envelope = std::min({1.0, t / 0.03, (kLength - t) / 0.15}) * (0.85 + 0.15 * std::sin(2 * std::numbers::pi * 23 * t));
    out[i] = float(0.8 * envelope * (tone + rush));
  }
  return out;
}

std::vector<float> silence() { return std::vector<float>(kSampleRate / 10, 0.0f); }

}  // namespace skid::tools
