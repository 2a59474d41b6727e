// Songs as note tables: sections of instrument lines, played in the order of an arrangement.
//
// A line has one token a step; a bar has `stepsPerBar` steps, and a line shorter than its section
// starts over.
//   a4  c#5  bb3     a note starts (letter, optional # or b, octave)
//   Am  F#m7  E/D    a chord starts, by a name from the song's chord table
//   .                the note or chord goes on sounding
//   -                silence
//   x  o             on drum lines: a hit, a soft hit
//   |                a bar line, for the reader only
//   tok*N  (...)*N   a token or a group of tokens N times
#pragma once
#include <string_view>
#include <utility>
#include <vector>

#include "instruments.h"

namespace skid::tools {

struct Line {
  Instrument instrument;
  int stepsPerBar;
  std::string_view steps;
};

struct Section {
  std::string_view name;
  int bars;
  std::vector<Line> lines;
};

// How loud an instrument is in the mix, and how much of it goes to the echo and to the reverb.
struct Channel {
  Instrument instrument;
  double gain, echo, reverb;
};

struct Song {
  double beatsPerMinute;
  int beatsPerBar;
  double echoBeats;      // the echo's delay
  double loudness;       // RMS of the finished song, 0..1
  double tailSeconds;    // the last notes and the rooms ring out this long after the last bar
  std::vector<std::pair<std::string_view, std::string_view>> chords;  // name, "note+note+..."
  std::vector<Channel> mix;
  std::vector<Section> sections;
  std::vector<std::string_view> arrangement;  // section names, in playing order
};

// The finished song: mixed, levelled and softly limited, -1..1. Throws on a malformed table.
std::vector<float> renderSong(const Song& song);

}  // namespace skid::tools
