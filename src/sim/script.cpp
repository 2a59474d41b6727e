#include "sim/script.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cmath>
#include <istream>
#include <optional>
#include <ostream>
#include <stdexcept>
#include <string_view>
#include <vector>

#include "app/controls.h"
#include "app/input.h"
#include "app/keys.h"
#include "app/properties.h"
#include "files/output_file.h"
#include "files/png_file.h"
#include "input/key_names.h"
#include "input/pad_input.h"
#include "input/player_keys.h"
#include "input/recording.h"
#include "input/pointer_input.h"
#include "input/script_text.h"
#include "paint/painter.h"

namespace skid::sim {

namespace {

// Messages quote the script's own words, which may hold any byte: they reach the terminal escaped.
struct ScriptError : std::runtime_error {
  explicit ScriptError(const std::string& what) : std::runtime_error(escapeControls(what)) {}
};
struct ExpectFailed : std::runtime_error {
  explicit ExpectFailed(const std::string& what) : std::runtime_error(escapeControls(what)) {}
};

// Values no script can mean: a longer wait or more key-downs only make a run that takes hours.
constexpr double kLongestWaitMs = 1e10;
constexpr int64_t kMostRepeats = 1000000;
constexpr int64_t kLargestSide = 16384;
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

int64_t parseInt(const std::string& w) {
  size_t used = 0;
  int64_t v = 0;
  try { v = std::stoll(w, &used); } catch (...) { used = 0; }
  if (used != w.size() || w.empty()) throw ScriptError("expected an integer, got " + w);
  return v;
}

double parseMs(const std::string& w) {
  size_t used = 0;
  double v = -1;
  try { v = std::stod(w, &used); } catch (...) { used = 0; }
  if (used != w.size() || !(v >= 0) || !std::isfinite(v)) throw ScriptError("expected milliseconds, got " + w);
  return v;
}

// The length of one wait or hold.
int64_t parseDurationUs(const std::string& w) {
  const double ms = parseMs(w);
  if (ms >= kLongestWaitMs) throw ScriptError(w + " ms is too long: one wait or hold lasts less than 10^10 ms");
  return std::llround(ms * 1000.0);
}

// How a value shows in print and in failed expects.
std::string shown(const PropertyValue& v) {
  if (auto* text = std::get_if<std::string>(&v)) return quoted(*text);
  return formatValue(v);
}

struct KeySpec {
  int32_t code = 0;     // key code plus modifier flags
  std::string text;     // what the key types when no shortcut takes it
};

KeySpec parseKey(const std::string& keyName) {
  const std::optional<int32_t> code = keyNamed(keyName);
  if (!code) throw ScriptError("unknown key " + keyName);
  KeySpec k{.code = *code, .text = {}};
  // What the key types when no shortcut takes it: Space and letters and digits, without Ctrl or Alt.
  if (*code & (keys::Ctrl | keys::Alt)) return k;
  const int32_t key = *code & ~keys::Shift;
  if (key == keys::Space) k.text.assign(1, ' ');
  else if ((key >= 'A' && key <= 'Z') || (key >= '0' && key <= '9')) k.text.assign(1, keyName.back());
  return k;
}

// One pad control by SDL's name (`a`, `dpright`, `leftx+` ...).
PadControl parsePadControl(std::string_view name) {
  if (const auto c = padControlNamed(name)) return *c;
  throw ScriptError("unknown pad button " + std::string(name));
}

// Pad controls joined by '+' (`rightshoulder+dpright`); a stick's direction keeps its own '+' (`leftx++a`).
std::vector<PadControl> parsePadControls(std::string_view spec) {
  std::vector<PadControl> controls;
  for (;;) {
    size_t end = std::min(spec.find('+'), spec.size());
    if (end < spec.size() && padControlNamed(spec.substr(0, end + 1))) ++end;
    controls.push_back(parsePadControl(spec.substr(0, end)));
    if (end == spec.size()) return controls;
    spec.remove_prefix(end + 1);
  }
}

// The script's pad repeats a held direction as `hold` repeats a held key.
constexpr KeyRepeat kScriptedRepeat{33'000, 33'000};
constexpr int32_t kScriptedPad = 0;

class Runner {
 public:
  Runner(Session& s, std::ostream& out)
      : s_(s),
        out_(out),
        pad_(kScriptedRepeat, [this](int32_t key) { press(KeySpec{.code = key, .text = {}}); }),
        pointer_(s.app(), s.app().form1Window()) {}

  void run(const std::vector<std::string>& w) {
    const std::string& verb = w[0];
    if (verb == "wait") return argc(w, 2), s_.waitUs(later(parseDurationUs(w[1])));
    if (verb == "click") return argc(w, 2), click(w[1]);
    if (verb == "clickat") return argc(w, 3), clickAt(parseInt(w[1]), parseInt(w[2]));
    if (verb == "key") return key(w);
    if (verb == "hold" && w.size() == 3 && w[1].starts_with("pad:"))
      return holdPad(parsePadControls(std::string_view(w[1]).substr(4)), later(parseDurationUs(w[2])));
    if (verb == "hold") return argc(w, 3), hold(parseKey(w[1]), later(parseDurationUs(w[2])));
    if (verb == "pad") return padPresses(w);
    if (verb == "type") return argc(w, 3), type(w[1], unquote(w[2]));
    if (verb == "slide") return argc(w, 3), slide(w[1], parseInt(w[2]));
    if (verb == "fire") return argc(w, 2), fire(w[1]);
    if (verb == "close") return closeBox(w);
    if (verb == "mousedown" || verb == "mousemove" || verb == "mouseup") return mouse(w);
    if (verb == "wheel") return wheel(w);
    if (verb == "keydown") return argc(w, 2), keyDown(parseKey(w[1]));
    if (verb == "text") return argc(w, 2), playerAction(), typeText(s_.app().form1Window(), unquote(w[1]));
    if (verb == "area") return argc(w, 4), playerAction(), s_.sized(window(w[1]), side(w[2]), side(w[3]));
    if (verb == "windowstate") return argc(w, 3), windowState(window(w[1]), parseInt(w[2]));
    if (verb == "late") return argc(w, 2), s_.lateUs(later(parseDurationUs(w[1])));
    if (verb == "scroll") return argc(w, 4), scroll(w[1], parseInt(w[2]), parseInt(w[3]));
    if (verb == "expect") return argc(w, 4), expect(w[1], w[2], w[3]);
    if (verb == "print") return print(w);
    if (verb == "screenshot") return screenshot(w);
    throw ScriptError("unknown command " + verb);
  }

 private:
  static void argc(const std::vector<std::string>& w, size_t n) {
    if (w.size() != n) throw ScriptError(w[0] + " takes " + std::to_string(n - 1) + " argument(s)");
  }

  // A span of time that keeps the virtual clock within its range, however many waits came before.
  int64_t later(int64_t us) const {
    if (us > s_.timeLeftUs()) throw ScriptError("the virtual clock would run past its end");
    return us;
  }

  void playerAction() {
    if (!s_.app().running()) throw ScriptError("the program has ended");
  }

  // NAME or Form3.NAME
  std::pair<Window*, Control*> control(const std::string& ref) {
    Window* w = &s_.app().form1Window();
    std::string name = ref;
    if (ref.rfind("Form3.", 0) == 0) { w = &s_.app().form3Window(); name = ref.substr(6); }
    Control* c = w->find(name);
    if (!c) throw ScriptError("unknown control " + ref);
    return {w, c};
  }

  Control& reachable(const std::string& ref) {
    playerAction();
    auto [w, c] = control(ref);
    std::string why = unreachableReason(*w, *c);
    if (!why.empty()) throw ScriptError("cannot reach " + ref + ": " + why);
    return *c;
  }

  void click(const std::string& ref) { clickControl(s_.app(), reachable(ref)); }

  void clickAt(int64_t x, int64_t y) {
    playerAction();
    Window& w = s_.app().form1Window();
    if (x < 0 || y < 0 || x >= w.clientWidth() || y >= w.clientHeight())
      throw ScriptError("point " + std::to_string(x) + "," + std::to_string(y) + " lies outside the client area");
    if (Control* hit = hitTest(w, int32_t(x), int32_t(y))) clickControl(s_.app(), *hit);
  }

  // The player's mouse on the main window's client area, as the real window hands it over:
  // mousedown X Y [shift], mousemove X Y, mouseup X Y.
  void mouse(const std::vector<std::string>& w) {
    const bool extend = w.size() == 4 && w[3] == "shift";
    if (w.size() != 3 && !(extend && w[0] == "mousedown")) throw ScriptError(w[0] + " takes X Y" + (w[0] == "mousedown" ? " [shift]" : ""));
    playerAction();
    const int32_t x = coordinate(w[1]), y = coordinate(w[2]);
    if (w[0] == "mousedown") pointer_.press(x, y, extend);
    else if (w[0] == "mousemove") pointer_.drag(x, y);
    else pointer_.release(x, y);
  }

  // wheel DX DY [shift]: notches of the mouse wheel over the main window.
  void wheel(const std::vector<std::string>& w) {
    const bool sideways = w.size() == 4 && w[3] == "shift";
    if (w.size() != 3 && !sideways) throw ScriptError("wheel takes DX DY [shift]");
    playerAction();
    pointer_.wheel(coordinate(w[1]), coordinate(w[2]), sideways);
  }

  // The close box: Form1's ends the program, Form3's hides the scaling window.
  void closeBox(const std::vector<std::string>& w) {
    if (w.size() > 2 || (w.size() == 2 && w[1] != "Form1" && w[1] != "Form3")) throw ScriptError("close takes [Form1|Form3]");
    playerAction();
    if (w.size() == 2 && w[1] == "Form3") s_.app().form3Window().setVisible(false);
    else s_.app().close();
  }

  // The window manager set the window's state (0 normal, 1 minimized, 2 maximized).
  void windowState(Window& window, int64_t state) {
    if (state < 0 || state > 2) throw ScriptError("a window state is 0, 1 or 2");
    playerAction();
    window.setWindowState(WindowState(state));
  }

  static int32_t coordinate(const std::string& word) {
    const int64_t v = parseInt(word);
    if (v < INT32_MIN || v > INT32_MAX) throw ScriptError(word + " lies outside the coordinates of a screen");
    return int32_t(v);
  }

  static int32_t side(const std::string& word) {
    const int64_t v = parseInt(word);
    if (v < 0 || v > kLargestSide) throw ScriptError("a window's side lies between 0 and " + std::to_string(kLargestSide));
    return int32_t(v);
  }

  // A key-down alone, as the real window hands it over: the text it types comes as `text`.
  void keyDown(const KeySpec& k) {
    playerAction();
    playerKey(s_.app(), s_.app().form1Window(), k.code);
  }

  void press(const KeySpec& k) {
    playerAction();
    Window& w = s_.app().form1Window();
    if (!playerKey(s_.app(), w, k.code) && !k.text.empty()) typeText(w, k.text);
  }

  // VERB NAME [xN]: how many times, 1 without xN.
  static int64_t count(const std::vector<std::string>& w) {
    if (w.size() != 2 && w.size() != 3) throw ScriptError(w[0] + " takes a name and an optional xN");
    if (w.size() == 2) return 1;
    if (w[2].size() < 2 || w[2][0] != 'x') throw ScriptError("expected xN, got " + w[2]);
    const int64_t n = parseInt(w[2].substr(1));
    if (n < 1 || n > kMostRepeats) throw ScriptError("repeat count " + w[2] + " lies outside x1..x1000000");
    return n;
  }

  void key(const std::vector<std::string>& w) {
    const int64_t n = count(w);
    const KeySpec k = parseKey(w[1]);
    for (int64_t i = 0; i < n; ++i) press(k);
  }

  // A pad's button pressed and let go, N times, at the current time.
  void padPresses(const std::vector<std::string>& w) {
    const int64_t n = count(w);
    const PadControl c = parsePadControl(w[1]);
    for (int64_t i = 0; i < n; ++i) {
      playerAction();
      pad_.set(kScriptedPad, c, true, s_.nowUs());
      pad_.set(kScriptedPad, c, false, s_.nowUs());
    }
  }

  // The pad's controls go down together now, in the order named, repeat as held keys do, and come
  // up at now+MS.
  void holdPad(const std::vector<PadControl>& controls, int64_t us) {
    playerAction();
    const int64_t end = s_.nowUs() + us;
    for (PadControl c : controls) pad_.set(kScriptedPad, c, true, s_.nowUs());
    for (int64_t t = pad_.nextRepeatUs(); t >= 0 && t < end; t = pad_.nextRepeatUs()) {
      s_.app().scheduler().advanceTo(t);
      pad_.repeat(t);
    }
    s_.app().scheduler().advanceTo(end);
    for (PadControl c : controls) pad_.set(kScriptedPad, c, false, end);
  }

  // Key-downs at now, now+33, now+66, ... below now+MS, as the keyboard repeats a held key.
  void hold(const KeySpec& k, int64_t us) {
    const int64_t start = s_.nowUs(), end = start + us;
    for (int64_t t = start; t < end; t += 33000) {
      s_.app().scheduler().advanceTo(t);
      press(k);
    }
    s_.app().scheduler().advanceTo(end);
  }

  void type(const std::string& ref, const std::string& text) {
    Control& c = reachable(ref);
    if (c.kind() != Kind::Edit && c.kind() != Kind::Memo) throw ScriptError(ref + " is not a text field");
    clickControl(s_.app(), c);
    c.setText(text);
    if (c.kind() == Kind::Edit) static_cast<Edit&>(c).setCaret(text.size(), false);
  }

  void slide(const std::string& ref, int64_t value) {
    Control& c = reachable(ref);
    if (c.kind() != Kind::TrackBar && c.kind() != Kind::ScrollBar) throw ScriptError(ref + " cannot be slid");
    auto& range = static_cast<RangeControl&>(c);
    if (value < range.min() || value > range.max())
      throw ScriptError(std::to_string(value) + " lies outside " + ref + "'s range " + std::to_string(range.min()) +
                        ".." + std::to_string(range.max()));
    clickControl(s_.app(), c);
    range.setPosition(int32_t(value));
  }

  // The player drags the window's scroll bars; positions beyond a bar's range stop at its ends.
  void scroll(const std::string& name, int64_t x, int64_t y) {
    playerAction();
    Window& w = window(name);
    if (!w.visible()) throw ScriptError("window " + name + " is hidden");
    const auto fit = [](int64_t v) { return int32_t(std::clamp<int64_t>(v, 0, INT32_MAX)); };
    w.scrollTo(fit(x), fit(y));
  }

  Window& window(const std::string& name) {
    if (name == "Form1") return s_.app().form1Window();
    if (name == "Form3") return s_.app().form3Window();
    throw ScriptError("unknown window " + name);
  }

  void fire(const std::string& ref) {
    playerAction();
    Control* c = control(ref).second;
    if (!c->onClick()) throw ScriptError(ref + " has no OnClick handler");
    s_.app().runEvent(c->onClick());
  }

  PropertyValue read(const std::string& ref) {
    if (auto v = gameValue(s_.app(), ref)) return *v;
    if (ref == "sound.last") return s_.sound().last;
    if (ref == "sound.count") return s_.sound().count;
    // Form1.Prop and Form3.Prop are the windows' own, HorzScrollBar.Position among them.
    for (const char* name : {"Form1", "Form3"})
      if (ref.rfind(std::string(name) + ".", 0) == 0)
        if (auto v = windowProperty(window(name), std::string_view(ref).substr(6))) return *v;
    const size_t dot = ref.rfind('.');
    if (dot == std::string::npos || dot == 0 || dot + 1 == ref.size()) throw ScriptError("bad reference " + ref);
    const std::string owner = ref.substr(0, dot), prop = ref.substr(dot + 1);
    if (owner == "Form1" || owner == "Form3") throw ScriptError("unknown property " + ref);
    std::optional<PropertyValue> v = controlProperty(*control(owner).second, prop);
    if (!v) throw ScriptError("unknown property " + ref);
    return *v;
  }

  std::string readText(const std::string& ref) {
    if (ref == "app.time") return timeText(s_.nowUs());
    return shown(read(ref));
  }

  void expect(const std::string& ref, const std::string& op, const std::string& literal) {
    static const char* const ops[] = {"==", "!=", "<", "<=", ">", ">="};
    int which = -1;
    for (int i = 0; i < 6; ++i)
      if (op == ops[i]) which = i;
    if (which < 0) throw ScriptError("unknown comparison " + op);
    int cmp = 0;
    std::string got;
    if (ref == "app.time") {
      const double t = s_.nowUs() / 1000.0, want = parseMs(literal);
      cmp = t < want ? -1 : t > want ? 1 : 0;
      got = readText(ref);
    } else {
      const PropertyValue v = read(ref);
      got = shown(v);
      if (auto* i = std::get_if<int64_t>(&v)) {
        const int64_t want = parseInt(literal);
        cmp = *i < want ? -1 : *i > want ? 1 : 0;
      } else if (auto* b = std::get_if<bool>(&v)) {
        if (literal != "true" && literal != "false") throw ScriptError(ref + " is a boolean, not " + literal);
        const bool want = literal == "true";
        if (which > 1) throw ScriptError("booleans compare with == or != only");
        cmp = *b == want ? 0 : 1;
      } else {
        const std::string want = unquote(literal);
        const std::string& have = std::get<std::string>(v);
        cmp = have < want ? -1 : have > want ? 1 : 0;
      }
    }
    const bool held = which == 0 ? cmp == 0 : which == 1 ? cmp != 0 : which == 2 ? cmp < 0
                    : which == 3 ? cmp <= 0 : which == 4 ? cmp > 0 : cmp >= 0;
    if (!held) throw ExpectFailed("expect " + ref + " " + op + " " + literal + ": got " + got);
  }

  void print(const std::vector<std::string>& w) {
    if (w.size() < 2) throw ScriptError("print takes at least one reference");
    std::string line;
    for (size_t i = 1; i < w.size(); ++i) line += (i > 1 ? " " : "") + w[i] + "=" + readText(w[i]);
    out_ << line << "\n";
  }

  void screenshot(const std::vector<std::string>& w) {
    if (w.size() != 2 && !(w.size() == 3 && w[1] == "Form3")) throw ScriptError("screenshot takes [Form3] FILE.png");
    const Window& win = w.size() == 3 ? s_.app().form3Window() : s_.app().form1Window();
    const Pixmap picture = paintWindow(win);
    std::string why;
    std::FILE* file = createOutputFile(w.back(), why);
    const std::string error = file ? savePng(picture, file, w.back()) : "cannot write " + w.back() + ": " + why;
    if (!error.empty()) throw ScriptError(error);
  }

  Session& s_;
  std::ostream& out_;
  PadInput pad_;
  PointerInput pointer_;
};

}  // namespace

int runScript(Session& session, std::istream& in, const std::string& file, std::ostream& out, std::ostream& err) {
  Runner runner(session, out);
  const std::string where = escapeControls(file) + ":";
  std::string line;
  int number = 1;
  for (; std::getline(in, line); ++number) {
    // Editors that save UTF-8 with a byte-order mark put it before the first command.
    if (number == 1 && line.starts_with(kByteOrderMark)) line.erase(0, kByteOrderMark.size());
    try {
      const std::vector<std::string> words = splitWords(line);
      if (!words.empty()) runner.run(words);
    } catch (const ExpectFailed& e) {
      err << where << number << ": " << e.what() << "\n";
      return kExpectFailed;
    } catch (const std::exception& e) {
      // Whatever the runner could not do, out of memory included, is the script's error.
      err << where << number << ": " << escapeControls(e.what()) << "\n";
      return kScriptError;
    }
  }
  // A folder, or a read error part-way, ends getline as the end of the file would.
  if (in.bad()) {
    err << where << number << ": cannot read the script\n";
    return kScriptError;
  }
  return kScriptOk;
}

void takeRecordingHeader(std::istream& in, const std::string& file, SessionOptions& options) {
  std::string first;
  std::getline(in, first);
  in.clear();
  in.seekg(0);
  try {
    if (const std::optional<RecordingHeader> h = readHeader(first)) {
      options.seed = h->seed;
      options.screenWidth = h->screenWidth;
      options.screenHeight = h->screenHeight;
      options.plain = h->plain;
    }
  } catch (const std::exception& e) {
    throw std::runtime_error(escapeControls(file) + ":1: " + e.what());
  }
}

}  // namespace skid::sim
