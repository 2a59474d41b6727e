/*
 * Holds the game's two songs as static Song tables that are built on the first call, and returns
 * references to them. The string constants are step patterns in the note-table language that
 * renderSong parses. Each line's stepsPerBar sets the time one token takes, so the same text moves
 * twice as fast at 8 steps a bar as at 4. A line shorter than its section starts over. Every
 * instrument a section plays needs an entry in its song's mix, and every capitalised token needs
 * an entry in the chord table, or rendering throws.
 */
#include "songs.h"

namespace skid::tools {

using enum Instrument;

namespace orvane {

// The eight-bar round that the theme, its answer and the return share.
constexpr std::string_view kChords = "Dmaj9 . | E/D . | Bm7 . | Gmaj7 . | Dmaj9 . | E/D . | F#m7 . | Gmaj7 Asus4";
// Harp line at 8 steps a bar, one broken chord per bar following kChords. No token is a dot, so
// every note ends when the next one starts. Its 64 tokens exactly fill an eight-bar section, and
// the four-bar intro plays only the first half.
constexpr std::string_view kHarp =
    "d4 a4 c#5 e5 f#5 e5 c#5 a4 | d4 g#4 b4 e5 g#5 e5 b4 g#4 | b3 f#4 a4 d5 f#5 d5 a4 f#4 | g3 d4 f#4 b4 d5 b4 f#4 d4 | "
    "d4 a4 c#5 e5 f#5 e5 c#5 a4 | d4 g#4 b4 e5 g#5 e5 b4 g#4 | f#3 c#4 e4 a4 c#5 a4 e4 c#4 | g3 d4 f#4 b4 a3 d4 e4 a4";
// The bass stays on D under E/D: that pedal is the lydian colour.
constexpr std::string_view kBass =
    "d2 . . d2 . . a2 . | d2 . . d2 . . e2 . | b1 . . b1 . . f#2 . | g1 . . g1 . . d2 . | "
    "d2 . . d2 . . a2 . | d2 . . d2 . . e2 . | f#2 . . f#2 . . c#3 . | g1 . . . a1 . . .";
// Keys melody at 8 steps a bar. Dots hold a note, so "f#5 . . ." lasts half of a 3 s bar, and "-
// -" leaves the end of the fourth bar silent.
constexpr std::string_view kTheme =
    "a4 . . d5 . . e5 . | f#5 . . . g#5 . e5 . | f#5 . . e5 . . d5 . | b4 . . . . . - - | "
    "a4 . . d5 . . e5 . | f#5 . . . b5 . g#5 . | a5 . . . e5 . c#5 . | d5 . . . e5 . . .";
// Same 64-step shape as kTheme, closing on a held a5 followed by two rests.
constexpr std::string_view kAnswer =
    "f#5 . e5 . d5 . e5 . | g#5 . . . b5 . . . | a5 . . f#5 . . d5 . | e5 . . . . . d5 . | "
    "c#5 . . d5 . . e5 . | f#5 . . g#5 . . b5 . | a5 . . . . . c#6 . | a5 . . . . . - -";
// Bell line for the return section, with one or two long held notes a bar over kTheme.
constexpr std::string_view kBellsOverTheme =
    "e6 . . . . . . . | d6 . . . . . . . | d6 . . . c#6 . . . | b5 . . . . . . . | "
    "e6 . . . . . . . | g#6 . . . . . . . | e6 . . . c#6 . . . | d6 . . . e6 . . .";
// Used at 16 steps a bar, so these 16 tokens make one bar. The hits fall on steps 0 and 8, which
// are beats one and three.
constexpr std::string_view kKickSoft = "x . . . . . . . x . . . . . . .";
// Hits on steps 0 and 10 at 16 steps a bar, so the second hit falls half a beat after beat three.
constexpr std::string_view kKickLilt = "x . . . . . . . . . x . . . . .";
// Rim hits on steps 4 and 12 (beats two and four), plus a soft hit on the bar's last sixteenth.
constexpr std::string_view kRim = ". . . . x . . . . . . . x . . o";

}  // namespace orvane

// Orvane: a slow D lydian piece (the raised fourth, G#, gives it its floating air). Harp eighths
// run through every section but the bridge; the electric piano sings the tune, bells answer.
// 36 bars of 3 s, then the last chord rings out.
const Song& menuSong() {
  using namespace orvane;
  // At 80 bpm in 4/4 a bar lasts 3 s, and the 0.75-beat echo is 0.5625 s. The Pad lines run at 2
  // steps a bar, so a chord followed by a dot fills a whole bar. The bridge bass runs at 1 step a
  // bar, so each note rings a bar without dots. The crash's "o -*7" at 1 step a bar sounds only in
  // the return's first bar. The arrangement totals 4+8+8+4+8+4 = 36 bars, or 108 s before the 4 s
  // tail.
  static const Song song{
      .beatsPerMinute = 80,
      .beatsPerBar = 4,
      .echoBeats = 0.75,
      .loudness = 0.13,
      .tailSeconds = 4.0,
      .chords = {{"Dmaj9", "f#3+a3+c#4+e4"},
                 {"E/D", "e3+g#3+b3+e4"},
                 {"Bm7", "f#3+a3+b3+d4"},
                 {"Gmaj7", "g3+b3+d4+f#4"},
                 {"F#m7", "f#3+a3+c#4+e4"},
                 {"Asus4", "e3+a3+d4+e4"},
                 {"A", "e3+a3+c#4+e4"},
                 {"Em7", "g3+b3+d4+e4"}},
      .mix = {{Pad, 0.5, 0.0, 0.5},
              {Pluck, 0.45, 0.45, 0.35},
              {Keys, 1.0, 0.3, 0.35},
              {Bell, 0.55, 0.4, 0.5},
              {SoftBass, 0.55, 0.0, 0.05},
              {Kick, 0.55, 0.0, 0.05},
              {Rim, 0.7, 0.2, 0.3},
              {Shaker, 0.55, 0.0, 0.2},
              {Crash, 0.25, 0.0, 0.4}},
      .sections =
          {
              {"intro", 4, {{Pad, 2, kChords}, {Pluck, 8, kHarp}}},
              {"theme",
               8,
               {{Pad, 2, kChords},
                {Pluck, 8, kHarp},
                {SoftBass, 8, kBass},
                {Keys, 8, kTheme},
                {Kick, 16, kKickSoft},
                {Shaker, 8, "- x - x - x - x"}}},
              {"answer",
               8,
               {{Pad, 2, kChords},
                {Pluck, 8, kHarp},
                {SoftBass, 8, kBass},
                {Keys, 8, kAnswer},
                {Kick, 16, kKickLilt},
                {Rim, 16, kRim},
                {Shaker, 8, "o x o x o x o x"}}},
              {"bridge",
               4,
               {{Pad, 2, "Bm7 . | Gmaj7 . | Em7 . | Asus4 A"},
                {SoftBass, 1, "b1 | g1 | e2 | a1"},
                {Bell, 8, "d6 . . . . . c#6 . | b5 . . . . . . . | g5 . . . f#5 . . . | e5 . . . . . - -"},
                {Shaker, 8, "- o - o - o - o"}}},
              {"return",
               8,
               {{Pad, 2, kChords},
                {Pluck, 8, kHarp},
                {SoftBass, 8, kBass},
                {Keys, 8, kTheme},
                {Bell, 8, kBellsOverTheme},
                {Kick, 16, kKickLilt},
                {Rim, 16, kRim},
                {Shaker, 16, "o . x . o . x o o . x . o . x ."},
                {Crash, 1, "o -*7"}}},
              {"ending",
               4,
               {{Pad, 2, "Dmaj9 . | E/D . | Gmaj7 . | Dmaj9 ."},
                {Pluck, 8, "d4 a4 c#5 e5 f#5 e5 c#5 a4 | d4 g#4 b4 e5 g#5 e5 b4 g#4 | "
                           "g3 d4 f#4 b4 d5 b4 f#4 d4 | d4 a4 c#5 e5 f#5 - - -"},
                {SoftBass, 8, "d2 . . d2 . . a2 . | d2 . . . . . . . | g1 . . . . . . . | d2 . . . . . . ."},
                {Keys, 8, "a4 . . d5 . . e5 . | f#5 . . . . . . . | - - - - b4 . c#5 . | d5 . . . . . . ."}}},
          },
      .arrangement = {"intro", "theme", "answer", "bridge", "return", "ending"},
  };
  // Returns a reference to the function-local static, which is built once, on the first call.
  return song;
}

namespace machine {

// Verse and chorus progressions, as octave-pumping bass and off-beat chord stabs.
constexpr std::string_view kVerseBass =
    "(a1 a1 a2 a1)*2 | (f1 f1 f2 f1)*2 | (c2 c2 c3 c2)*2 | (g1 g1 g2 g1)*2 | "
    "(a1 a1 a2 a1)*2 | (f1 f1 f2 f1)*2 | (g1 g1 g2 g1)*2 | (e1 e1 e2 e1)*2";
// Stabs at 8 steps a bar: a chord on steps 0, 3 and 6 of each bar. A stab followed by '-' is
// played with a one-step length, since only dots extend it.
constexpr std::string_view kVerseStabs =
    "Am - - Am - - Am - | F - - F - - F - | C - - C - - C - | G - - G - - G - | "
    "Am - - Am - - Am - | F - - F - - F - | G - - G - - G - | E - - E - - E -";
// Each "(…)*2" group expands to eight eighth notes, one bar at 8 steps a bar. The closing "*4"
// fills two bars, so the line totals 64 steps like the other chorus lines.
constexpr std::string_view kChorusBass =
    "(f1 f1 f2 f1)*2 | (g1 g1 g2 g1)*2 | (e1 e1 e2 e1)*2 | (a1 a1 a2 a1)*2 | "
    "(f1 f1 f2 f1)*2 | (g1 g1 g2 g1)*2 | (e1 e1 e2 e1)*4";
// Off-beat stabs: "(- F)*4" makes eight steps with the chord on every second one, and "(- E)*8"
// spans the last two bars.
constexpr std::string_view kChorusStabs =
    "(- F)*4 | (- G)*4 | (- Em)*4 | (- Am)*4 | (- F)*4 | (- G)*4 | (- E)*8";
// Lead riff of 64 steps over eight bars. Its last bar holds g#5 and b5 under the E stab of
// kVerseStabs.
constexpr std::string_view kRiff =
    "e5 . e5 d5 e5 . a4 . | c5 . c5 b4 c5 . f4 . | g4 . c5 . e5 . g5 . | f5 . e5 . d5 . b4 . | "
    "e5 . e5 d5 e5 . a5 . | a5 . g5 . f5 . e5 . | d5 . e5 . f5 . g5 . | g#5 . . . b5 . . .";
// Answer to kRiff with the same 64-step length, ending on a held g#5 followed by two rests.
constexpr std::string_view kRiffAnswer =
    "a5 . g5 . e5 . c5 . | f5 . e5 . c5 . a4 . | g4 . a4 . c5 . e5 . | d5 . . . b4 . . . | "
    "a5 . g5 . e5 . a5 . | c6 . a5 . f5 . a5 . | b5 . g5 . d5 . g5 . | g#5 . . . . . - -";
// Chorus melody at 8 steps a bar, with long dotted notes. Each half closes on a held note and two
// rests.
constexpr std::string_view kChorusTune =
    "c6 . . . a5 . . . | b5 . . . g5 . d5 . | e5 . . . g5 . b5 . | a5 . . . . . - - | "
    "c6 . . . d6 . c6 . | b5 . . . g5 . b5 . | g#5 . . . b5 . . . | e6 . . . . . - -";
// Played at 16 steps a bar, so each "(…)*4" is one bar of sixteenths and the last "*8" covers two
// bars. No token is a dot, so each note lasts one step.
constexpr std::string_view kChorusArpeggio =
    "(f4 a4 c5 a4)*4 | (g4 b4 d5 b4)*4 | (e4 g4 b4 g4)*4 | (a4 c5 e5 c5)*4 | "
    "(f4 a4 c5 a4)*4 | (g4 b4 d5 b4)*4 | (e4 g#4 b4 g#4)*8";
// Back beat for seven bars, then a fill into the next phrase.
constexpr std::string_view kBackBeat = "(- - - - x - - - - - - - x - - -)*7 | - - - - x - - - - - o o x o x x";
// Played at 16 steps a bar. Seven repeats of a one-bar back beat (snare on steps 4 and 12, beats
// two and four) plus a fill bar make 128 steps, exactly one eight-bar section.
constexpr std::string_view kBackBeatRoll = "(- - - - x - - - - - - - x - - -)*7 | - - - - x - - - x x - x x x x x";
// At 4 steps a bar, a hit on every beat.
constexpr std::string_view kFourOnTheFloor = "x x x x";
// At 8 steps a bar, soft and full hits alternate on the eighths.
constexpr std::string_view kEighthHats = "o x o x o x o x";
// At 16 steps a bar, full hits fall on the even sixteenths and soft hits between them.
constexpr std::string_view kSixteenthHats = "x o x o x o x o x o x o x o x o";

}  // namespace machine

// Machine Track: A minor at 132 beats a minute, eight bars to a phrase. A rolling octave bass and a
// four-on-the-floor kick drive it; chord stabs and a pulse lead sit on top. A breakdown and a snare
// roll split it in two. 60 bars of 1.82 s, ending on one last hit.
const Song& levelSong() {
  using namespace machine;
  // At 132 bpm in 4/4 a bar lasts 60/132×4 ≈ 1.818 s, and the 0.75-beat echo is about 0.34 s. The
  // arrangement plays "riff" twice and totals 4+4+8+8+4+4+8+8+8+4 = 60 bars, about 109 s before
  // the 2.5 s tail. The crash's "x -*7" at 1 step a bar hits only a section's first bar. The rise
  // snare, at 16 steps a bar, goes from quarters to eighths to sixteenths, soft and then full,
  // over 64 steps. The ending's "Am5 . . ." holds that chord for four steps.
  static const Song song{
      .beatsPerMinute = 132,
      .beatsPerBar = 4,
      .echoBeats = 0.75,
      .loudness = 0.2,
      .tailSeconds = 2.5,
      .chords = {{"Am", "a3+c4+e4"},
                 {"F", "a3+c4+f4"},
                 {"C", "g3+c4+e4"},
                 {"G", "g3+b3+d4"},
                 {"E", "g#3+b3+e4"},
                 {"Em", "g3+b3+e4"},
                 {"Am5", "a2+e3+a3+c4+e4"}},
      .mix = {{DriveBass, 0.85, 0.0, 0.0},
              {Stab, 0.6, 0.25, 0.25},
              {Lead, 0.6, 0.3, 0.3},
              {Pad, 0.5, 0.0, 0.5},
              {Pluck, 0.4, 0.35, 0.2},
              {Kick, 0.95, 0.0, 0.0},
              {Snare, 0.95, 0.0, 0.25},
              {ClosedHat, 0.45, 0.0, 0.05},
              {OpenHat, 0.3, 0.0, 0.1},
              {Crash, 0.3, 0.0, 0.3}},
      .sections =
          {
              {"intro",
               4,
               {{DriveBass, 8, kVerseBass}, {Kick, 4, kFourOnTheFloor}, {ClosedHat, 8, kEighthHats}, {Crash, 1, "x - - -"}}},
              {"build",
               4,
               {{DriveBass, 8, "(a1 a1 a2 a1)*2 | (f1 f1 f2 f1)*2 | (g1 g1 g2 g1)*2 | (e1 e1 e2 e1)*2"},
                {Stab, 8, "Am - - Am - - Am - | F - - F - - F - | G - - G - - G - | E - - E - - E -"},
                {Kick, 4, kFourOnTheFloor},
                {Snare, 4, "(- x - x)*3 | - x - o"},
                {ClosedHat, 8, kEighthHats}}},
              {"riff",
               8,
               {{DriveBass, 8, kVerseBass},
                {Stab, 8, kVerseStabs},
                {Lead, 8, kRiff},
                {Kick, 4, kFourOnTheFloor},
                {Snare, 16, kBackBeat},
                {ClosedHat, 16, "x - o - x - - - x - o - x - - -"},
                {OpenHat, 8, "- - - x - - - x"},
                {Crash, 1, "x -*7"}}},
              {"riff answer",
               8,
               {{DriveBass, 8, kVerseBass},
                {Stab, 8, kVerseStabs},
                {Lead, 8, kRiffAnswer},
                {Kick, 4, kFourOnTheFloor},
                {Snare, 16, kBackBeatRoll},
                {ClosedHat, 16, "x o o o x o o o x o o o x o o o"},
                {OpenHat, 8, "- - - x - - - x"},
                {Crash, 1, "x -*7"}}},
              {"breakdown",
               4,
               {{Pad, 1, "Am | F | C | G"},
                {DriveBass, 1, "a1 | f1 | c2 | g1"},
                {Lead, 8, "e5 . . . . . . . | c5 . . . . . . . | e5 . . . g5 . . . | d5 . . . . . - -"},
                {OpenHat, 8, "- - - o - - - o"},
                {Crash, 1, "x - - -"}}},
              {"rise",
               4,
               {{Pad, 1, "Am | F | G | E"},
                {DriveBass, 8, "(a1 a1 a2 a1)*2 | (f1 f1 f2 f1)*2 | (g1 g1 g2 g1)*2 | (e1 e1 e2 e1)*2"},
                {Snare, 16, "(o - - -)*4 | (o -)*8 | o*8 x*8 | x*16"},
                {ClosedHat, 8, kEighthHats},
                {Kick, 4, "x - - - | x - - - | x - x - | x x x x"}}},
              {"chorus",
               8,
               {{DriveBass, 8, kChorusBass},
                {Stab, 8, kChorusStabs},
                {Lead, 8, kChorusTune},
                {Kick, 4, kFourOnTheFloor},
                {Snare, 16, kBackBeatRoll},
                {ClosedHat, 16, kSixteenthHats},
                {OpenHat, 8, "- x - x - x - x"},
                {Crash, 1, "x -*7"}}},
              {"chorus again",
               8,
               {{DriveBass, 8, kChorusBass},
                {Stab, 8, kChorusStabs},
                {Lead, 8, kChorusTune},
                {Pluck, 16, kChorusArpeggio},
                {Kick, 4, kFourOnTheFloor},
                {Snare, 16, kBackBeatRoll},
                {ClosedHat, 16, kSixteenthHats},
                {OpenHat, 8, "- x - x - x - x"},
                {Crash, 1, "x - - - x - - -"}}},
              {"ending",
               4,
               {{DriveBass, 8, "(a1 a1 a2 a1)*2 | (f1 f1 f2 f1)*2 | (g1 g1 g2 g1)*2 | a1 . . . - - - -"},
                {Stab, 8, "Am - - Am - - Am - | F - - F - - F - | G - - G - - G - | Am5 . . . - - - -"},
                {Kick, 4, "x x x x | x x x x | x x x x | x - - -"},
                {Snare, 4, "(- x - x)*3 | - - - -"},
                {ClosedHat, 16, "(x o x o x o x o x o x o x o x o)*3 | -*16"},
                {Crash, 1, "x - - x"}}},
          },
      .arrangement = {"intro", "build", "riff", "riff answer", "breakdown", "rise", "chorus", "chorus again", "riff",
                      "ending"},
  };
  // Returns a reference to the function-local static, which is built once, on the first call.
  return song;
}

}  // namespace skid::tools
