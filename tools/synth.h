// Building blocks of our sound generator: fixed-seed noise, oscillators, envelopes, a filter and
// the two rooms the music plays in (an echo and a reverb). Mono float samples at kSampleRate.
#pragma once
#include <cstdint>
#include <vector>

namespace skid::tools {

constexpr int kSampleRate = 22050;
constexpr double kDt = 1.0 / kSampleRate;

// White noise from a fixed seed, so that every build writes the same files.
class Noise {
 public:
  explicit Noise(uint32_t seed = 0x5eed1234u) : state_(seed) {}
  float next();  // -1 .. 1

 private:
  uint32_t state_;
};

enum class Wave { Sine, Triangle, Saw, Pulse };

// A free-running oscillator. Saw and pulse are band-limited at their edges (polyBLEP), so high
// notes do not fold back into the audible range as whistles.
class Oscillator {
 public:
  explicit Oscillator(Wave wave, double pulseWidth = 0.5, double phase = 0) : wave_(wave), width_(pulseWidth), phase_(phase) {}
  float next(double freq);

 private:
  Wave wave_;
  double width_;
  double phase_;  // 0 .. 1
};

// Attack, decay to a sustain level while the note is held, release once it ends.
struct Envelope {
  double attack = 0.005, decay = 0.1, sustain = 1.0, release = 0.05;
  double at(double t, double held) const;
};

// A state-variable filter (trapezoidal form: stays stable while its cutoff moves every sample).
class Filter {
 public:
  struct Out {
    float low, band, high;
  };
  // resonance 0 (none) .. 1 (self-oscillation)
  Out run(float x, double cutoff, double resonance = 0.0);

 private:
  double ic1_ = 0, ic2_ = 0;
};

// A feedback echo whose repeats grow darker.
std::vector<float> echo(const std::vector<float>& in, double delaySeconds, double feedback);

// A small hall: parallel damped combs into series all-passes.
std::vector<float> reverb(const std::vector<float>& in, double roomSize, double damping);

// Gentle saturation: linear for small signals, approaching +-1 for large ones.
float softClip(float x);

}  // namespace skid::tools
