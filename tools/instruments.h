// The instruments of our two songs. Each renders one note, from its start to the end of its ring.
#pragma once
#include <vector>

#include "synth.h"

namespace skid::tools {

enum class Instrument {
  // pitched
  Pad,        // slow warm chords: three detuned saws under a soft filter
  Pluck,      // harp-like arpeggio notes: partials that die the faster, the higher
  Keys,       // a soft electric piano (two-operator FM)
  Bell,       // glassy bells, inharmonic FM
  SoftBass,   // a round sine bass
  DriveBass,  // a punchy saw bass whose filter snaps shut after each note
  Lead,       // two detuned pulses with a late vibrato
  Stab,       // short bright chord hits
  // drums (the pitch is ignored)
  Kick,
  Snare,
  Rim,
  ClosedHat,
  OpenHat,
  Shaker,
  Crash,
};

bool isDrum(Instrument instrument);

// `held` is how long the note is held in seconds; velocity 0..1.
std::vector<float> playNote(Instrument instrument, double freq, double held, float velocity, Noise& noise);

}  // namespace skid::tools
