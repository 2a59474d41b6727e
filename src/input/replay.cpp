/*
 * Reads a recording into a list of timed inputs and hands them out as virtual time reaches them.
 * The constructor requires a header on the first line and adds each wait and late to a running
 * clock. It stamps every playable input with that clock and skips lines inputOf does not know.
 * due() returns the inputs up to a time, advancing next_, and play() delivers one to the pointer,
 * the key handler, text typing or a close box.
 */
#include "input/replay.h"

#include <cmath>
#include <climits>
#include <fstream>
#include <optional>
#include <stdexcept>

#include "app/app.h"
#include "app/input.h"
#include "input/key_names.h"
#include "input/pointer_input.h"
#include "input/script_text.h"

namespace skid {

namespace {

// The whole word must parse, and negative, NaN and infinite values are rejected. "33.017" gives
// 33017 µs.
int64_t microseconds(const std::string& ms) {
  size_t used = 0;
  double v = -1;
  try { v = std::stod(ms, &used); } catch (const std::exception&) { used = 0; }
  if (used != ms.size() || !(v >= 0) || !std::isfinite(v)) throw std::invalid_argument("expected milliseconds, got " + ms);
  return std::llround(v * 1000.0);
}

// The whole word must be an integer within int32.
int32_t coordinate(const std::string& word) {
  size_t used = 0;
  long long v = 0;
  try { v = std::stoll(word, &used); } catch (const std::exception&) { used = 0; }
  if (used == 0 || used != word.size() || v < INT32_MIN || v > INT32_MAX)
    throw std::invalid_argument("expected a coordinate, got " + word);
  return int32_t(v);
}

// The inputs a window can play again, from their words; none for the rest of a recording (the
// window manager's doings and the checks are the script runner's business).
std::optional<Replay::Input> inputOf(const std::vector<std::string>& w, int64_t us) {
  using Verb = Replay::Verb;
  const auto point = [&](Verb verb) {
    // Three or four words. Any fourth word sets shift. A wheel carries its notches in x and y.
    if (w.size() < 3 || w.size() > 4) throw std::invalid_argument(w[0] + " takes X Y");
    return Replay::Input{.us = us, .verb = verb, .x = coordinate(w[1]), .y = coordinate(w[2]), .shift = w.size() == 4};
  };
  if (w[0] == "mousedown") return point(Verb::MouseDown);
  if (w[0] == "mousemove") return point(Verb::MouseMove);
  if (w[0] == "mouseup") return point(Verb::MouseUp);
  if (w[0] == "wheel") return point(Verb::Wheel);
  if (w[0] == "keydown") {
    // Exactly one key name, which must be known.
    const std::optional<int32_t> key = w.size() == 2 ? keyNamed(w[1]) : std::nullopt;
    if (!key) throw std::invalid_argument("keydown takes a key");
    return Replay::Input{.us = us, .verb = Verb::KeyDown, .key = *key};
  }
  if (w[0] == "text") {
    if (w.size() != 2) throw std::invalid_argument("text takes a \"string\"");
    return Replay::Input{.us = us, .verb = Verb::Text, .text = unquote(w[1])};
  }
  // Only "close Form3" closes the scaling window. Any other close, whatever follows it, closes
  // Form1.
  if (w[0] == "close") return Replay::Input{.us = us, .verb = w.size() == 2 && w[1] == "Form3" ? Verb::CloseScaling : Verb::Close};
  return std::nullopt;
}

}  // namespace

Replay Replay::fromFile(const std::string& path) {
  std::ifstream file(path);
  if (!file) throw std::runtime_error("cannot open the recording " + path);
  return Replay(file, path);
}

Replay::Replay(std::istream& file, const std::string& path) {
  std::string line;
  int64_t us = 0;
  bool headed = false;
  // Lines count from 1 for the error messages.
  for (int number = 1; std::getline(file, line); ++number) {
    try {
      // readHeader may itself throw for a damaged header. That error is wrapped with the path and
      // line like any other.
      if (number == 1) {
        const std::optional<RecordingHeader> h = readHeader(line);
        if (!h) throw std::invalid_argument("not a recording: its first line is not a recording's header");
        header_ = *h;
        headed = true;
        continue;
      }
      std::vector<std::string> words = splitWords(line);
      if (words.empty()) continue;
      // The clock only grows, so inputs_ stays in time order, which due() relies on.
      if ((words[0] == "wait" || words[0] == "late") && words.size() == 2) us += microseconds(words[1]);
      else if (std::optional<Input> input = inputOf(words, us)) inputs_.push_back(std::move(*input));
    } catch (const std::exception& e) {
      // Every error is rethrown with the path and line number.
      throw std::runtime_error(escapeControls(path) + ":" + std::to_string(number) + ": " + e.what());
    }
  }
  // bad() separates a read failure from the normal end of the file.
  if (file.bad()) throw std::runtime_error("cannot read the recording " + path);
  // An empty file never runs the loop, so it has no header.
  if (!headed) throw std::runtime_error(escapeControls(path) + ": an empty file is no recording");
}

std::vector<Replay::Input> Replay::due(int64_t nowUs) {
  std::vector<Input> due;
  // Each input is returned once. Inputs at the same time come in file order.
  for (; next_ < inputs_.size() && inputs_[next_].us <= nowUs; ++next_) due.push_back(inputs_[next_]);
  return due;
}

// A wheel's x and y are its notches, and shift means sideways.
void play(App& app, const ReplayTarget& target, const Replay::Input& input) {
  switch (input.verb) {
    case Replay::Verb::MouseDown: target.pointer.press(input.x, input.y, input.shift); break;
    case Replay::Verb::MouseMove: target.pointer.drag(input.x, input.y); break;
    case Replay::Verb::MouseUp: target.pointer.release(input.x, input.y); break;
    case Replay::Verb::Wheel: target.pointer.wheel(input.x, input.y, input.shift); break;
    case Replay::Verb::KeyDown: target.key(input.key); break;
    case Replay::Verb::Text: typeText(app.form1Window(), input.text); break;
    case Replay::Verb::Close: target.closeBox(app.form1Window()); break;
    case Replay::Verb::CloseScaling: target.closeBox(app.form3Window()); break;
  }
}

}  // namespace skid
