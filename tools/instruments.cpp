/*
 * Renders single notes as float buffers at kSampleRate. playNote picks a voice by instrument, and
 * the voice returns the whole note. Held voices last `held` plus their release; the pluck, the
 * bell's minimum and the drums have fixed lengths. playNote then scales every sample by the
 * velocity. Each voice builds its own oscillators and filters, whose state carries from one sample
 * to the next. Drums draw from the caller's Noise by reference, so they share its state across
 * notes.
 */
#include "instruments.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>

namespace skid::tools {

namespace {

constexpr double kTwoPi = 2 * std::numbers::pi;

// The frequency ratio for a detune in cents, where 1200 cents make an octave. For example,
// cents(7) ≈ 1.00405 and cents(-8) ≈ 0.99539.
double cents(double c) { return std::pow(2.0, c / 1200.0); }

// Fills `seconds` of sound, one sample at a time, from a function of the time since the note began.
std::vector<float> render(double seconds, const std::function<double(double)>& sample) {
  // The length is truncated to whole samples. Sample i is taken at time i * kDt.
  std::vector<float> out(size_t(seconds * kSampleRate));
  for (size_t i = 0; i < out.size(); ++i) out[i] = float(sample(double(i) * kDt));
  return out;
}

std::vector<float> pad(double f, double held) {
  const Envelope env{.attack = 0.7, .decay = 1.0, .sustain = 0.8, .release = 1.4};
  Oscillator a(Wave::Saw, 0.5, 0.0), b(Wave::Saw, 0.5, 0.33), c(Wave::Saw, 0.5, 0.71);
  Filter filter;
  // Three saws, detuned by -8, 0 and +7 cents and started at different phases, are averaged and
  // rendered through held + 1.4 s so the release can finish.
  return render(held + env.release, [&](double t) {
    const double x = (a.next(f * cents(-8)) + b.next(f) + c.next(f * cents(7))) / 3;
    // The filter breathes slowly, so a long chord does not stand still.
    const double cutoff = 1100 + 350 * std::sin(kTwoPi * 0.23 * t);
    return 0.5 * env.at(t, held) * filter.run(float(x), cutoff, 0.15).low;
  });
}

// Partials of a plucked string: the higher ones die the faster.
std::vector<float> pluck(double f) {
  constexpr double kRing = 1.6;
  std::vector<float> out(size_t(kRing * kSampleRate), 0.0f);
  // Stops at the 10th partial, or at the first one at or above 0.45 × kSampleRate. If f itself is
  // that high, no partial is added and the buffer stays silent.
  for (int k = 1; k <= 10 && k * f < 0.45 * kSampleRate; ++k) {
    // Partial k starts at 0.45 / k^1.4, so k = 2 starts at about 0.17. It decays with a time
    // constant of 1 / (1.8 + 1.1k) s: about 0.34 s for k = 1 and 0.08 s for k = 10.
    double level = 0.45 / std::pow(k, 1.4);
    const double fall = std::exp(-(1.8 + 1.1 * k) * kDt);
    for (size_t i = 0; i < out.size(); ++i, level *= fall) out[i] += float(level * std::sin(kTwoPi * k * f * double(i) * kDt));
  }
  for (size_t i = 0; i < out.size(); ++i) {
    const double t = double(i) * kDt;
    // A 2 ms attack and a 100 ms fade at the end of the fixed 1.6 s, whatever the note's hold.
    out[i] *= float(std::min({1.0, t / 0.002, (kRing - t) / 0.1}));
  }
  return out;
}

std::vector<float> keys(double f, double held) {
  constexpr double kRelease = 0.35;
  return render(held + kRelease, [&](double t) {
    // The FM index starts at 1.85 and settles toward 0.25, so the tone starts bright and mellows.
    const double index = 1.6 * std::exp(-3.5 * t) + 0.25;
    const double v = std::sin(kTwoPi * f * t + index * std::sin(kTwoPi * f * t));
    const double body = std::min(1.0, t / 0.006) * std::exp(-t / 1.6);
    const double release = t < held ? 1.0 : std::max(0.0, 1.0 - (t - held) / kRelease);
    return 0.5 * body * release * v;
  });
}

std::vector<float> bell(double f, double held) {
  // Always rings for at least 2.5 s; a longer hold lengthens it.
  const double ring = std::max(held, 2.5);
  return render(ring, [&](double t) {
    // High bells get a gentler index, so their upper partials stay below half the sample rate.
    const double index = 2.2 * std::min(1.0, 700 / f) * std::exp(-2.5 * t);
    const double v = std::sin(kTwoPi * f * t + index * std::sin(kTwoPi * 3.5 * f * t));
    const double fadeOut = std::min(1.0, (ring - t) / 0.2);
    return 0.4 * std::min(1.0, t / 0.002) * std::exp(-t / 0.9) * fadeOut * v;
  });
}

std::vector<float> softBass(double f, double held) {
  const Envelope env{.attack = 0.015, .decay = 0.4, .sustain = 0.7, .release = 0.2};
  Oscillator fundamental(Wave::Sine), second(Wave::Sine), edge(Wave::Triangle);
  return render(held + env.release, [&](double t) {
    // The octave comes in at 0.3 and the triangle at 0.15 on top of the sine fundamental.
    const double x = fundamental.next(f) + 0.3 * second.next(2 * f) + 0.15 * edge.next(f);
    return 0.7 * env.at(t, held) * x;
  });
}

std::vector<float> driveBass(double f, double held) {
  const Envelope env{.attack = 0.003, .decay = 0.15, .sustain = 0.75, .release = 0.04};
  Oscillator a(Wave::Saw), b(Wave::Saw, 0.5, 0.4), body(Wave::Sine);
  Filter filter;
  return render(held + env.release, [&](double t) {
    const double x = 0.5 * (a.next(f) + b.next(f * cents(9))) + 0.6 * body.next(f);
    // The cutoff starts at 2580 Hz and falls toward 180 Hz with a 70 ms time constant. tanh then
    // clips the result softly.
    const double cutoff = 180 + 2400 * std::exp(-t / 0.07);
    const double y = filter.run(float(x), cutoff, 0.35).low;
    return 0.6 * env.at(t, held) * std::tanh(1.8 * y);
  });
}

std::vector<float> lead(double f, double held) {
  const Envelope env{.attack = 0.012, .decay = 0.25, .sustain = 0.75, .release = 0.15};
  Oscillator a(Wave::Pulse, 0.4), b(Wave::Pulse, 0.4, 0.5), c(Wave::Saw, 0.5, 0.2);
  Filter filter;
  return render(held + env.release, [&](double t) {
    // The vibrato comes in only once a note has been held for a moment.
    const double depth = std::clamp((t - 0.2) / 0.3, 0.0, 1.0) * 14;
    const double wobble = cents(depth * std::sin(kTwoPi * 5.5 * t));
    const double x = 0.4 * a.next(f * wobble * cents(-6)) + 0.4 * b.next(f * wobble * cents(6)) + 0.3 * c.next(f * wobble);
    return 0.45 * env.at(t, held) * filter.run(float(x), 3400, 0.2).low;
  });
}

std::vector<float> stab(double f, double held) {
  const Envelope env{.attack = 0.002, .decay = 0.22, .sustain = 0.0, .release = 0.06};
  Oscillator a(Wave::Saw), b(Wave::Saw, 0.5, 0.5);
  Filter filter;
  // The hold is capped at 0.25 s both in the length and in the envelope, so the two agree. With
  // zero sustain, the note dies during its decay.
  return render(std::min(held, 0.25) + env.release, [&](double t) {
    const double x = 0.5 * (a.next(f * cents(-7)) + b.next(f * cents(7)));
    const double cutoff = 500 + 3200 * std::exp(-t / 0.06);
    return 0.45 * env.at(t, std::min(held, 0.25)) * filter.run(float(x), cutoff, 0.25).low;
  });
}

std::vector<float> kick(Noise& noise) {
  double phase = 0;
  return render(0.45, [&](double t) {
    // The pitch falls fast from a thump to a low boom.
    phase += (45 + 115 * std::exp(-t / 0.04)) * kDt;
    const double click = t < 0.004 ? 0.3 * noise.next() : 0.0;
    return 0.95 * std::exp(-t / 0.2) * std::sin(kTwoPi * phase) + click;
  });
}

std::vector<float> snare(Noise& noise) {
  Filter filter;
  return render(0.32, [&](double t) {
    const double tone = std::sin(kTwoPi * 185 * t) * std::exp(-t / 0.05);
    // A 185 Hz body decaying over 50 ms, under filtered noise that lasts about twice as long.
    const double rattle = filter.run(noise.next(), 1600).high * std::exp(-t / 0.11);
    return 0.5 * tone + 0.6 * rattle;
  });
}

std::vector<float> rim(Noise& noise) {
  Filter filter;
  return render(0.08, [&](double t) {
    const double knock = std::sin(kTwoPi * 1650 * t) * std::exp(-t / 0.012);
    return 0.5 * knock + 0.3 * filter.run(noise.next(), 2500, 0.4).band * std::exp(-t / 0.006);
  });
}

std::vector<float> hat(Noise& noise, double decay, double length) {
  Filter filter;
  return render(length, [&](double t) {
    // The closed hat decays over 25 ms in 0.1 s and the open hat over 0.2 s in 0.5 s. The last 10
    // ms fade to zero so the buffer does not end on a jump.
    return 0.5 * filter.run(noise.next(), 7000).high * std::exp(-t / decay) * std::min(1.0, (length - t) / 0.01);
  });
}

std::vector<float> shaker(Noise& noise) {
  Filter filter;
  return render(0.16, [&](double t) {
    const double swell = std::min(1.0, t / 0.018);
    return 0.5 * filter.run(noise.next(), 5200, 0.3).band * swell * std::exp(-t / 0.045);
  });
}

std::vector<float> crash(Noise& noise) {
  Filter bright, body;
  return render(2.6, [&](double t) {
    // A single noise sample feeds both filters, so both shape the same noise.
    const float n = noise.next();
    const double shimmer = bright.run(n, 5000).high + 0.4 * body.run(n, 3200, 0.3).band;
    return 0.45 * shimmer * std::exp(-t / 0.8) * std::min(1.0, (2.6 - t) / 0.05);
  });
}

}  // namespace

// Every enumerator at or after Kick counts as a drum, so the drums must stay after Kick in the
// enum's order.
bool isDrum(Instrument instrument) { return instrument >= Instrument::Kick; }

std::vector<float> playNote(Instrument instrument, double freq, double held, float velocity, Noise& noise) {
  std::vector<float> out;
  // An instrument with no case here leaves `out` empty, and an empty buffer is returned.
  switch (instrument) {
    case Instrument::Pad: out = pad(freq, held); break;
    case Instrument::Pluck: out = pluck(freq); break;
    case Instrument::Keys: out = keys(freq, held); break;
    case Instrument::Bell: out = bell(freq, held); break;
    case Instrument::SoftBass: out = softBass(freq, held); break;
    case Instrument::DriveBass: out = driveBass(freq, held); break;
    case Instrument::Lead: out = lead(freq, held); break;
    case Instrument::Stab: out = stab(freq, held); break;
    case Instrument::Kick: out = kick(noise); break;
    case Instrument::Snare: out = snare(noise); break;
    case Instrument::Rim: out = rim(noise); break;
    case Instrument::ClosedHat: out = hat(noise, 0.025, 0.1); break;
    case Instrument::OpenHat: out = hat(noise, 0.2, 0.5); break;
    case Instrument::Shaker: out = shaker(noise); break;
    case Instrument::Crash: out = crash(noise); break;
  }
  // Velocity is a plain linear gain applied after rendering, so 0 silences the note and 1 leaves
  // it as rendered.
  for (float& s : out) s *= velocity;
  return out;
}

}  // namespace skid::tools
