/*
 * Implements the synth building blocks. Noise is a xorshift generator. The oscillator accumulates
 * phase and applies polyBLEP corrections at saw and pulse edges. The envelope is piecewise linear.
 * The filter is a trapezoidal state-variable filter whose two integrator states persist between
 * calls. echo and reverb each run a whole buffer through delay lines and return output of the same
 * length.
 */
#include "synth.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace skid::tools {

namespace {

constexpr double kTwoPi = 2 * std::numbers::pi;

// The correction that rounds off a jump of a saw or pulse over one sample (t: phase, dt: step).
double polyBlep(double t, double dt) {
  if (t < dt) {
    t /= dt;
    return t + t - t * t - 1.0;
  }
  if (t > 1.0 - dt) {
    t = (t - 1.0) / dt;
    return t * t + t + t + 1.0;
  }
  return 0.0;
}

}  // namespace

float Noise::next() {
  // xorshift32
  state_ ^= state_ << 13;
  state_ ^= state_ >> 17;
  state_ ^= state_ << 5;
  // state_ / 2^31 lies in [0, 2), so subtracting one gives -1..1.
  return float(state_ / 2147483648.0 - 1.0);
}

float Oscillator::next(double freq) {
  const double dt = freq * kDt;
  double v = 0;
  switch (wave_) {
    case Wave::Sine:
      v = std::sin(kTwoPi * phase_);
      break;
    case Wave::Triangle:
      v = 1.0 - 4.0 * std::abs(phase_ - 0.5);
      break;
    case Wave::Saw:
      v = 2.0 * phase_ - 1.0 - polyBlep(phase_, dt);
      break;
    case Wave::Pulse: {
      v = phase_ < width_ ? 1.0 : -1.0;
      v += polyBlep(phase_, dt);
      // The falling edge at phase == width gets the opposite correction, after the phase is
      // shifted so that this edge sits at 0.
      v -= polyBlep(std::fmod(phase_ - width_ + 1.0, 1.0), dt);
      break;
    }
  }
  phase_ += dt;
  // Wraps the phase back into [0, 1).
  phase_ -= std::floor(phase_);
  return float(v);
}

double Envelope::at(double t, double held) const {
  auto level = [this](double u) {
    if (u < attack) return u / attack;
    if (u < attack + decay) return 1.0 - (1.0 - sustain) * (u - attack) / decay;
    return sustain;
  };
  if (t < 0) return 0;
  if (t < held) return level(t);
  const double after = t - held;
  if (after >= release) return 0;
  // Release falls linearly from the level reached when the note ends. With attack 0.005 and held
  // 0.002, the release starts from 0.4.
  return level(held) * (1.0 - after / release);
}

Filter::Out Filter::run(float x, double cutoff, double resonance) {
  // Cutoff is kept between 20 Hz and 0.45 × the rate (9922.5 Hz), so tan stays finite. Resonance
  // is capped at 0.98, which keeps the damping k at 0.04 or more.
  cutoff = std::clamp(cutoff, 20.0, 0.45 * kSampleRate);
  const double g = std::tan(std::numbers::pi * cutoff * kDt);
  const double k = 2.0 - 2.0 * std::clamp(resonance, 0.0, 0.98);
  const double a1 = 1.0 / (1.0 + g * (g + k));
  const double a2 = g * a1;
  const double a3 = g * a2;
  const double v3 = x - ic2_;
  const double v1 = a1 * ic1_ + a2 * v3;
  const double v2 = ic2_ + a2 * ic1_ + a3 * v3;
  ic1_ = 2 * v1 - ic1_;
  ic2_ = 2 * v2 - ic2_;
  return {float(v2), float(v1), float(x - k * v1 - v2)};
}

std::vector<float> echo(const std::vector<float>& in, double delaySeconds, double feedback) {
  const auto delay = size_t(std::lround(delaySeconds * kSampleRate));
  std::vector<float> out(in.size(), 0.0f);
  std::vector<float> line(delay, 0.0f);
  Filter tone;
  // Each output sample is the value written `delay` samples earlier. That value is the input plus
  // the previous repeat, lowpassed at 2500 Hz and scaled by feedback, so each repeat is darker and
  // quieter. The first `delay` output samples are silent.
  for (size_t i = 0, pos = 0; i < in.size(); ++i, pos = (pos + 1) % delay) {
    const float repeat = line[pos];
    out[i] = repeat;
    line[pos] = in[i] + float(feedback) * tone.run(repeat, 2500).low;
  }
  return out;
}

std::vector<float> reverb(const std::vector<float>& in, double roomSize, double damping) {
  // Mutually prime lengths (the classic hall tunings, halved for our rate), so the echoes never line up.
  constexpr std::array<size_t, 6> kCombs = {558, 594, 638, 678, 711, 745};
  constexpr std::array<size_t, 2> kAllPasses = {278, 220};
  std::vector<float> wet(in.size(), 0.0f);
  for (size_t length : kCombs) {
    std::vector<float> line(length, 0.0f);
    float store = 0;
    // Each comb feeds back a one-pole lowpass of its output, weighted by damping, times roomSize.
    // The wet signal is the average of all six combs.
    for (size_t i = 0, pos = 0; i < in.size(); ++i, pos = (pos + 1) % length) {
      const float y = line[pos];
      store = y * float(1 - damping) + store * float(damping);
      line[pos] = in[i] + store * float(roomSize);
      wet[i] += y / kCombs.size();
    }
  }
  for (size_t length : kAllPasses) {
    std::vector<float> line(length, 0.0f);
    // Series all-passes: each stores the input plus half of the delayed value, and outputs the
    // delayed value minus the input.
    for (size_t i = 0, pos = 0; i < wet.size(); ++i, pos = (pos + 1) % length) {
      const float delayed = line[pos];
      line[pos] = wet[i] + delayed * 0.5f;
      wet[i] = delayed - wet[i];
    }
  }
  return wet;
}

float softClip(float x) { return std::tanh(x); }

}  // namespace skid::tools
