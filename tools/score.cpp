/*
 * Turns a Song table into one mixed sample buffer. Tokens expands each line's step text, writing
 * out groups and repeats. SongRenderer walks the arrangement and plays every line of each section
 * onto the three buses of a Mixdown, at sample offsets taken from the running start time. finish
 * then runs the echo bus through echo, sends half of that together with the reverb bus into
 * reverb, and sums both with the dry bus. The sum is levelled to the song's loudness, faded at
 * both ends and soft-clipped. A single Noise object is passed by reference to every playNote call
 * of a song.
 */
#include "score.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <stdexcept>
#include <string>

namespace skid::tools {

namespace {

// A line's tokens as they are played, with the repeats written out.
class Tokens {
 public:
  // Parses the whole text as one top-level group. group stops early only at a ')' that closes
  // nothing, which leaves pos_ short of the end, so that case is reported here.
  static std::vector<std::string> of(std::string_view text) {
    Tokens t(text);
    std::vector<std::string> out = t.group();
    if (t.pos_ != text.size()) throw std::runtime_error("unmatched ')' in \"" + std::string(text) + "\"");
    return out;
  }

 private:
  explicit Tokens(std::string_view text) : text_(text) {}

  bool at(char c) const { return pos_ < text_.size() && text_[pos_] == c; }

  // Reads items until the end of the text or a ')', which the caller consumes. Example: "(a b)*2
  // c" gives a b a b c, because the bracketed group recurses and repeats() then copies its tokens
  // twice.
  std::vector<std::string> group() {
    std::vector<std::string> out;
    for (skipBlanks(); pos_ < text_.size() && !at(')'); skipBlanks()) {
      std::vector<std::string> item;
      if (at('(')) {
        ++pos_;
        item = group();
        if (!at(')')) throw std::runtime_error("missing ')' in \"" + std::string(text_) + "\"");
        ++pos_;
      } else {
        // A plain token ends at whitespace or at any of ( ) | *. So "c#5*3" yields "c#5" and
        // leaves the '*' for repeats().
        const size_t start = pos_;
        while (pos_ < text_.size() && !std::isspace(uint8_t(text_[pos_])) && std::string_view("()|*").find(text_[pos_]) == std::string_view::npos) ++pos_;
        item.emplace_back(text_.substr(start, pos_ - start));
      }
      for (int n = repeats(); n > 0; --n) out.insert(out.end(), item.begin(), item.end());
    }
    return out;
  }

  // Bar lines '|' count as blanks, so they only separate tokens and never reach the output.
  void skipBlanks() {
    while (pos_ < text_.size() && (std::isspace(uint8_t(text_[pos_])) || at('|'))) ++pos_;
  }

  // Without a '*' the item is kept once. A '*' must be followed by digits giving a count of at
  // least one, so "x*" and "x*0" both throw.
  int repeats() {
    if (!at('*')) return 1;
    ++pos_;
    int n = 0;
    while (pos_ < text_.size() && std::isdigit(uint8_t(text_[pos_]))) n = n * 10 + (text_[pos_++] - '0');
    if (n == 0) throw std::runtime_error("bad repeat count in \"" + std::string(text_) + "\"");
    return n;
  }

  std::string_view text_;
  size_t pos_ = 0;
};

// Empty parts are kept: "a++b" yields "a", "", "b", and text without the separator yields itself
// as the only part. When find returns npos, end - start is still large enough for substr to take
// the rest.
std::vector<std::string_view> split(std::string_view text, char sep) {
  std::vector<std::string_view> parts;
  for (size_t start = 0;;) {
    const size_t end = text.find(sep, start);
    parts.push_back(text.substr(start, end - start));
    if (end == std::string_view::npos) return parts;
    start = end + 1;
  }
}

// The frequency of a note name ("a4" is 440 Hz); throws when it is not one.
double noteFrequency(std::string_view name) {
  // A letter's index in this string is its semitone above c, with blanks standing for the black
  // keys. So "e" is 4 and "b" is 11. The check below rejects a name that starts with one of those
  // blanks.
  static constexpr std::string_view kLetters = "c d ef g a b";  // semitones above c
  const size_t letter = name.empty() ? std::string_view::npos : kLetters.find(name[0]);
  if (letter == std::string_view::npos || name[0] == ' ') throw std::runtime_error("not a note: \"" + std::string(name) + "\"");
  int semitone = int(letter);
  size_t pos = 1;
  if (pos < name.size() && (name[pos] == '#' || name[pos] == 'b')) semitone += name[pos++] == '#' ? 1 : -1;
  if (pos + 1 != name.size() || !std::isdigit(uint8_t(name[pos]))) throw std::runtime_error("not a note: \"" + std::string(name) + "\"");
  // Octave digit n maps to MIDI note 12*(n+1) plus the semitone. "a4" is 60+9 = 69, which the next
  // line turns into 440 Hz. "c#5" is 72+1 = 73, which gives 440*2^(4/12), about 554.4 Hz.
  const int midi = 12 * (name[pos] - '0' + 1) + semitone;
  return 440.0 * std::pow(2.0, (midi - 69) / 12.0);
}

// The three buses a song is mixed on.
struct Mixdown {
  explicit Mixdown(size_t length) : dry(length), echo(length), reverb(length) {}
  std::vector<float> dry, echo, reverb;

  // Adds a note starting at sample `at` to all three buses. Each sample is scaled by the channel's
  // gain, then by its echo and reverb sends. Samples that would fall past the end of the buffers
  // are dropped.
  void add(const std::vector<float>& sound, size_t at, const Channel& ch) {
    for (size_t i = 0; i < sound.size() && at + i < dry.size(); ++i) {
      const float s = sound[i] * float(ch.gain);
      dry[at + i] += s;
      echo[at + i] += s * float(ch.echo);
      reverb[at + i] += s * float(ch.reverb);
    }
  }
};

class SongRenderer {
 public:
  // Bar length in seconds: 80 bpm in 4/4 gives a 3 s bar, and 132 bpm gives about 1.82 s.
  explicit SongRenderer(const Song& song) : song_(song), barSeconds_(song.beatsPerBar * 60.0 / song.beatsPerMinute) {}

  // Makes two passes over the arrangement. The first sums section lengths to size the buffers,
  // adding the tail so that the last notes can ring. The second plays each section at its running
  // start time.
  std::vector<float> render() {
    double seconds = 0;
    for (std::string_view name : song_.arrangement) seconds += section(name).bars * barSeconds_;
    Mixdown mix(size_t((seconds + song_.tailSeconds) * kSampleRate));
    double start = 0;
    for (std::string_view name : song_.arrangement) {
      const Section& s = section(name);
      for (const Line& line : s.lines) playLine(line, s.bars, start, mix);
      start += s.bars * barSeconds_;
    }
    return finish(mix);
  }

 private:
  const Section& section(std::string_view name) const {
    auto it = std::ranges::find(song_.sections, name, &Section::name);
    if (it == song_.sections.end()) throw std::runtime_error("no section \"" + std::string(name) + "\"");
    return *it;
  }

  const Channel& channel(Instrument instrument) const {
    auto it = std::ranges::find(song_.mix, instrument, &Channel::instrument);
    if (it == song_.mix.end()) throw std::runtime_error("an instrument is missing from the mix");
    return *it;
  }

  // A token starting with a capital letter is looked up in the chord table; any other token is a
  // single note. Either way the note list is split on '+'. So a token whose table entry is
  // "a3+c4+e4" gives three frequencies.
  std::vector<double> pitches(std::string_view token) const {
    std::string_view notes = token;
    if (std::isupper(uint8_t(token[0]))) {
      auto it = std::ranges::find(song_.chords, token, &std::pair<std::string_view, std::string_view>::first);
      if (it == song_.chords.end()) throw std::runtime_error("no chord \"" + std::string(token) + "\"");
      notes = it->second;
    }
    std::vector<double> out;
    for (std::string_view n : split(notes, '+')) out.push_back(noteFrequency(n));
    return out;
  }

  // Steps cover the whole section, cycling through the token list. Drum tokens x and o play at
  // velocity 1 and 0.5 and get no length. A pitched note is held for its own step plus each
  // following "." step. Example: "a4 . . d5" at 8 steps in a 3 s bar holds a4 for 3 × 0.375 =
  // 1.125 s. Every start time is rounded to the nearest sample.
  void playLine(const Line& line, int bars, double start, Mixdown& mix) {
    const std::vector<std::string> tokens = Tokens::of(line.steps);
    if (tokens.empty()) throw std::runtime_error("an empty line");
    const Channel& ch = channel(line.instrument);
    const double stepSeconds = barSeconds_ / line.stepsPerBar;
    const size_t steps = size_t(bars) * line.stepsPerBar;
    auto token = [&](size_t step) -> const std::string& { return tokens[step % tokens.size()]; };
    for (size_t step = 0; step < steps; ++step) {
      const std::string& t = token(step);
      if (t == "." || t == "-") continue;
      const auto at = size_t(std::lround((start + double(step) * stepSeconds) * kSampleRate));
      if (isDrum(line.instrument)) {
        if (t != "x" && t != "o") throw std::runtime_error("a drum line takes x, o, . and -, not \"" + t + "\"");
        mix.add(playNote(line.instrument, 0, 0, t == "x" ? 1.0f : 0.5f, noise_), at, ch);
        continue;
      }
      // Counts the continuation dots. The count may wrap past the end of the token list but never
      // past the end of the section.
      size_t held = 1;
      while (step + held < steps && token(step + held) == ".") ++held;
      for (double f : pitches(t)) mix.add(playNote(line.instrument, f, double(held) * stepSeconds, 1.0f, noise_), at, ch);
    }
  }

  // The echo repeats every echoBeats beats with feedback 0.4. Half of the echoed signal also goes
  // into the reverb along with the reverb bus.
  std::vector<float> finish(const Mixdown& mix) const {
    const double beatSeconds = 60.0 / song_.beatsPerMinute;
    const std::vector<float> echoed = echo(mix.echo, song_.echoBeats * beatSeconds, 0.4);
    std::vector<float> room = mix.reverb;
    for (size_t i = 0; i < room.size(); ++i) room[i] += 0.5f * echoed[i];
    const std::vector<float> hall = reverb(room, 0.84, 0.3);
    std::vector<float> out(mix.dry.size());
    double energy = 0;
    for (size_t i = 0; i < out.size(); ++i) {
      out[i] = mix.dry[i] + echoed[i] + hall[i];
      energy += double(out[i]) * out[i];
    }
    // Gain that brings the mix's RMS to the song's loudness, measured before the fades and the
    // clipping.
    const double level = song_.loudness / std::sqrt(energy / double(out.size()));
    const double fadeOut = std::min(1.5, song_.tailSeconds);
    for (size_t i = 0; i < out.size(); ++i) {
      const double t = double(i) * kDt, left = double(out.size() - i) * kDt;
      // Combines a 10 ms fade-in with a fade-out over the last min(1.5 s, tail) before tanh
      // clipping. With a 4 s tail, a sample 0.75 s before the end is scaled by 0.5.
      out[i] = softClip(float(out[i] * level * std::min({1.0, t / 0.01, left / fadeOut})));
    }
    return out;
  }

  const Song& song_;
  double barSeconds_;
  Noise noise_;
};

}  // namespace

std::vector<float> renderSong(const Song& song) { return SongRenderer(song).render(); }

}  // namespace skid::tools
