/*
 * Writes a session as script lines and reads a recording's header back. Free functions format the
 * header and each kind of input line, and readHeader parses the header. Recorder owns the file and
 * keeps writtenUs_, the runner's clock after the lines written so far. Before each input it writes
 * a wait for the gap, or a late for ticks the loop merged. Lines are flushed once the oldest
 * unflushed one is a second old. The first write error is kept and stops further writes, and
 * finish returns it after the end-state expects and the close.
 */
#include "input/recording.h"

#include <cerrno>
#include <cstring>
#include <stdexcept>

#include "app/app.h"
#include "app/properties.h"
#include "input/key_names.h"
#include "input/script_text.h"

namespace skid {

namespace {

// readHeader uses this prefix to tell a recording from any other script.
constexpr std::string_view kHeaderStart = "# skidmoor recording, version ";

// A crash loses at most this much of the session.
constexpr int64_t kFlushEveryUs = 1'000'000;

// What a replay must reach: where the car is, what the counters and texts say, which panels show.
constexpr const char* kEndState[] = {
    "app.running", "v1.Left",       "v1.Top",    "vc1.Visible", "points",       "power",       "turboPower",
    "hudTime",     "resultTime",    "menu.Visible", "Panel1.Visible", "STR.Visible", "bas.Visible", "code.Visible",
    "o.Visible",   "i.Visible",     "LT.Caption", "px.Caption", "Label4.Caption", "Label3.Caption",
    "Label5.Caption"};

// Game values come first. Otherwise the part before the first dot names a control on Form1 and the
// rest names its property. A ref with no value is skipped by finalExpects.
std::optional<PropertyValue> valueOf(App& app, std::string_view ref) {
  if (auto v = gameValue(app, ref)) return v;
  const size_t dot = ref.find('.');
  const Control* c = app.form1Window().find(ref.substr(0, dot));
  return c ? controlProperty(*c, ref.substr(dot + 1)) : std::nullopt;
}

// Accepts only unsigned decimal digits. The cap of ten digits keeps v within int64 before the
// INT32_MAX check, so "2147483648" and the empty string both throw.
int32_t number(std::string_view text, std::string_view what) {
  int64_t v = 0;
  size_t digits = 0;
  for (char ch : text) {
    if (ch < '0' || ch > '9' || ++digits > 10) throw std::invalid_argument("bad " + std::string(what) + " in the header");
    v = v * 10 + (ch - '0');
  }
  if (digits == 0 || v > INT32_MAX) throw std::invalid_argument("bad " + std::string(what) + " in the header");
  return int32_t(v);
}

}  // namespace

std::string headerLine(const RecordingHeader& h) {
  return std::string(kHeaderStart) + h.version + ": --seed " + std::to_string(h.seed) + " --screen " +
         std::to_string(h.screenWidth) + "x" + std::to_string(h.screenHeight) + (h.plain ? " --plain" : "");
}

std::optional<RecordingHeader> readHeader(std::string_view line) {
  if (!line.starts_with(kHeaderStart)) return std::nullopt;
  line.remove_prefix(kHeaderStart.size());
  const size_t colon = line.find(':');
  if (colon == std::string_view::npos) throw std::invalid_argument("a recording's header without its options");
  // The version is everything between the prefix and the first colon.
  RecordingHeader h{.version = std::string(line.substr(0, colon))};
  const std::vector<std::string> words = splitWords(std::string(line.substr(colon + 1)));
  bool seed = false, screen = false;
  for (size_t i = 0; i < words.size(); ++i) {
    const std::string& w = words[i];
    // An option whose value would be missing falls through to the unknown-option error.
    const bool hasValue = i + 1 < words.size();
    if (w == "--plain") {
      h.plain = true;
    } else if (w == "--seed" && hasValue) {
      // Parsed through number, so the seed cannot exceed INT32_MAX even though the field is
      // unsigned.
      h.seed = uint32_t(number(words[++i], "seed"));
      seed = true;
    } else if (w == "--screen" && hasValue) {
      const std::string& size = words[++i];
      const size_t x = size.find('x');
      h.screenWidth = number(std::string_view(size).substr(0, x), "screen");
      // "1280x1005" gives 1280 and 1005. A word without x is all width, with height 0. An empty
      // side of the x throws.
      h.screenHeight = x == std::string::npos ? 0 : number(std::string_view(size).substr(x + 1), "screen");
      screen = true;
    } else {
      throw std::invalid_argument("unknown option " + w + " in the recording's header");
    }
  }
  // Both options are required. A repeated option keeps its last value.
  if (!seed || !screen) throw std::invalid_argument("a recording's header names its --seed and --screen");
  return h;
}

std::string mouseLine(std::string_view verb, int32_t x, int32_t y, bool extend) {
  return std::string(verb) + " " + std::to_string(x) + " " + std::to_string(y) + (extend ? " shift" : "");
}

std::string wheelLine(int32_t notchesX, int32_t notchesY, bool sideways) {
  return "wheel " + std::to_string(notchesX) + " " + std::to_string(notchesY) + (sideways ? " shift" : "");
}

std::string keyLine(int32_t keyWithFlags) {
  const std::optional<std::string> name = nameOfKey(keyWithFlags);
  // Recorder::input drops empty lines, so a key with no name goes unrecorded.
  return name ? "keydown " + *name : "";
}

std::string textLine(std::string_view text) { return "text " + quoted(text); }

std::string areaLine(const Window& w) {
  return "area " + w.name() + " " + std::to_string(w.areaWidth()) + " " + std::to_string(w.areaHeight());
}

std::string stateLine(const Window& w) {
  return "windowstate " + w.name() + " " + std::to_string(int(w.windowState()));
}

// The main window's close box is written bare. Replay reads "close Form3" as the scaling window,
// and any other close as Form1's.
std::string closeLine(const Window& w) { return w.name() == "Form1" ? "close" : "close " + w.name(); }

std::vector<std::string> finalExpects(App& app) {
  std::vector<std::string> lines;
  for (const char* ref : kEndState)
    if (const std::optional<PropertyValue> v = valueOf(app, ref))
      lines.push_back("expect " + std::string(ref) + " == " + formatValue(*v));
  return lines;
}

Recorder::Recorder(const std::string& path, const RecordingHeader& header)
    : path_(path), file_(std::fopen(path.c_str(), "w")) {
  // Fails before anything is written.
  if (!file_) throw std::runtime_error("cannot record to " + path + ": " + std::strerror(errno));
  // The header is flushed at once, so even a session that crashes at once leaves a recording.
  // pending_ is then reset because nothing is held back.
  write(headerLine(header), 0);
  if (std::fflush(file_) != 0 && error_.empty()) error_ = "cannot record to " + path + ": " + std::strerror(errno);
  pending_ = false;
  if (!error_.empty()) throw std::runtime_error(error_);
}

Recorder::~Recorder() {
  if (file_) std::fclose(file_);
}

void Recorder::write(const std::string& line, int64_t us) {
  // After the first error, all later writes are skipped.
  if (!file_ || !error_.empty()) return;
  if (std::fputs(line.c_str(), file_) < 0 || std::fputc('\n', file_) < 0)
    error_ = "cannot write the recording " + path_ + ": " + std::strerror(errno);
  // A line written at 2.0 s is flushed by the first write or keepUp at 3.0 s or later.
  if (!pending_) heldSinceUs_ = us;  // the oldest line held back
  pending_ = true;
  keepUp(us);
}

void Recorder::keepUp(int64_t us) {
  if (!file_ || !pending_ || us - heldSinceUs_ < kFlushEveryUs) return;
  if (std::fflush(file_) != 0 && error_.empty())
    error_ = "cannot write the recording " + path_ + ": " + std::strerror(errno);
  pending_ = false;
}

void Recorder::waitTo(int64_t us) {
  // No wait is written when no time has passed. With writtenUs_ at 1000000 and an input at
  // 1033017, the wait covers the 33017 µs gap.
  if (us <= writtenUs_) return;
  write("wait " + timeText(us - writtenUs_), us);
  writtenUs_ = us;
}

void Recorder::input(int64_t us, const std::string& line) {
  if (line.empty()) return;
  waitTo(us);
  write(line, us);
}

// With lastRunUs at 1000000 and us at 1097500, a wait reaches 1000000 and a late covers the
// remaining 97500 µs.
void Recorder::late(int64_t lastRunUs, int64_t us) {
  waitTo(lastRunUs);
  if (us <= writtenUs_) return;
  write("late " + timeText(us - writtenUs_), us);
  writtenUs_ = us;
}

std::string Recorder::finish(int64_t us, const std::vector<std::string>& expects) {
  waitTo(us);
  // writtenUs_ here is the later of us and the clock so far, because waitTo never moves it back.
  write("expect app.time == " + timeText(writtenUs_), us);
  for (const std::string& line : expects) write(line, us);
  if (file_ && (std::fclose(file_) != 0) && error_.empty())
    error_ = "cannot write the recording " + path_ + ": " + std::strerror(errno);
  // Nulled so the destructor does not close the file a second time, and so later calls write
  // nothing.
  file_ = nullptr;
  return error_;
}

}  // namespace skid
