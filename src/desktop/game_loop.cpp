// Index:
//   1. The real clock: virtual time is real time since the windows opened
//   2. Input: window events, the mouse, keys, pads and typed text, routed into the model, recorded
//      and played back
//   3. The loop: deliver the due base tick, repaint what changed, sleep until the next tick or input
//   4. Start and end of the program
#include "desktop/game_loop.h"

#include <SDL.h>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include <algorithm>
#include <array>
#include <cstdio>
#include <ctime>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

#include "app/app.h"
#include "app/input.h"
#include "desktop/display_open.h"
#include "desktop/message_boxes.h"
#include "desktop/monotonic_clock.h"
#include "desktop/sdl_window.h"
#include "desktop/tick_log.h"
#include "desktop/typed_text.h"
#include "desktop/x11_desktop.h"
#include "desktop/x11_input_method.h"
#include "files/icon_file_loader.h"
#include "input/key_codes.h"
#include "input/key_names.h"
#include "input/pad_input.h"
#include "input/player_keys.h"
#include "input/pointer_input.h"
#include "input/recording.h"
#include "input/replay.h"
#include "input/sdl_pads.h"
#include "playfield/form_data.h"
#include "sound/sdl_sound.h"

namespace skid {

namespace {

// ---------------------------------------------------------------------------------------------
// 1. The real clock

// On the monotonic clock the loop sleeps by, so that it wakes at a tick's very time.
class RealClock {
 public:
  int64_t nowUs() const { return (monotonicNs() - startNs_) / 1000; }
  // The monotonic clock's reading when virtual time reaches `us`.
  int64_t deadlineNs(int64_t us) const { return startNs_ + us * 1000; }

 private:
  int64_t startNs_ = monotonicNs();
};

// ---------------------------------------------------------------------------------------------
// 2. Input


class Game {
 public:
  Game(App& app, SdlWindow& main, SdlWindow& scaling, Recorder* recorder, Replay* replay)
      : app_(app),
        main_(main),
        scaling_(scaling),
        desktop_(X11Desktop::of(main.sdl())),
        inputMethod_(main.sdl()),
        pointer_(app, app.form1Window()),
        pads_(desktop_.keyRepeat().value_or(kUsualKeyRepeat), [this](int32_t key) { this->key(key); }),
        sdlPads_(pads_),
        recorder_(recorder),
        replay_(replay) {}

  void run();

 private:
  void deliverDueTick();
  int64_t wakeNs() const;
  bool readInput();
  void handle(const SDL_Event& e);
  void handleWindowEvent(const SDL_WindowEvent& e);
  bool onMain(uint32_t windowId) const { return main_.owns(windowId); }
  bool typing() const;
  X11Desktop::Wake nextWake() const;
  bool presentAll();
  void key(int32_t keyWithFlags);
  void type(const std::optional<std::string>& text);
  void closeBox(Window& window);
  void record(const std::string& line);
  void recordDesktop();
  bool playerTakesOver();

  App& app_;
  SdlWindow& main_;
  SdlWindow& scaling_;
  X11Desktop desktop_;
  X11InputMethod inputMethod_;
  TypedText typedText_;
  PointerInput pointer_;
  PadInput pads_;
  SdlPads sdlPads_;
  RealClock clock_;
  int64_t lastTick_ = 0;
  int64_t lastReadNs_ = monotonicNs();
  bool keyRepeats_ = false;  // the desktop repeats a held key: key-downs come ever again until a key-up
  std::array<uint64_t, 2> presentedVersions_{};
  TickLog tickLog_ = TickLog::fromEnvironment();
  Recorder* recorder_;
  Replay* replay_;
  // The windows' areas and states as last recorded: what the desktop changes comes between.
  struct Seen {
    int32_t width, height;
    WindowState state;
    bool operator==(const Seen&) const = default;
  };
  std::array<Seen, 2> seen_{};
};

void Game::record(const std::string& line) {
  if (recorder_) recorder_->input(app_.scheduler().nowUs(), line);
}

// The window manager sizes, maximizes and minimizes the windows when it likes: a replay needs
// to know what it did and when.
void Game::recordDesktop() {
  if (!recorder_) return;
  const std::array<Window*, 2> windows{&main_.model(), &scaling_.model()};
  for (size_t i = 0; i < windows.size(); ++i) {
    const Window& w = *windows[i];
    const Seen now{w.areaWidth(), w.areaHeight(), w.windowState()};
    if (now == seen_[i]) continue;
    if (now.width != seen_[i].width || now.height != seen_[i].height) record(areaLine(w));
    if (now.state != seen_[i].state) record(stateLine(w));
    seen_[i] = now;
  }
}

void Game::key(int32_t keyWithFlags) {
  record(keyLine(keyWithFlags));
  playerKey(app_, app_.form1Window(), keyWithFlags);
}

// The keys go to a text field: the main window has them, and a field that takes typed text
// (typeText) the focus.
bool Game::typing() const {
  const Control* c = app_.form1Window().focus();
  return (SDL_GetWindowFlags(main_.sdl()) & SDL_WINDOW_INPUT_FOCUS) && c && c->enabled() &&
         (c->kind() == Kind::Edit || c->kind() == Kind::Memo);
}

// Typed text reaches the focused field, but for the player's own while a recording plays.
void Game::type(const std::optional<std::string>& text) {
  if (!text || (replay_ && replay_->nextUs() >= 0)) return;
  record(textLine(*text));
  typeText(app_.form1Window(), *text);
}

void Game::closeBox(Window& window) {
  record(closeLine(window));
  if (&window == &app_.form1Window()) app_.close();  // closing the main window ends the program
  else window.setVisible(false);
}

// While a recording plays, the player's own click or key ends it and takes over the game; that
// click or key does nothing more.
bool Game::playerTakesOver() {
  if (!replay_ || replay_->nextUs() < 0) return false;
  replay_->stop();
  return true;
}

void Game::handle(const SDL_Event& e) {
  Window& form1 = app_.form1Window();
  switch (e.type) {
    case SDL_QUIT: closeBox(form1); break;
    case SDL_WINDOWEVENT: handleWindowEvent(e.window); break;
    case SDL_MOUSEBUTTONDOWN:
      if (!onMain(e.button.windowID)) break;
      main_.takeKeys();
      if (playerTakesOver()) break;
      if (e.button.button == SDL_BUTTON_LEFT) {
        const SDL_Point p = main_.clientPoint(e.button.x, e.button.y);
        const bool extend = SDL_GetModState() & KMOD_SHIFT;
        record(mouseLine("mousedown", p.x, p.y, extend));
        pointer_.press(p.x, p.y, extend);
      }
      break;
    case SDL_MOUSEMOTION:
      if (onMain(e.motion.windowID) && (e.motion.state & SDL_BUTTON_LMASK)) {
        const SDL_Point p = main_.clientPoint(e.motion.x, e.motion.y);
        record(mouseLine("mousemove", p.x, p.y, false));
        pointer_.drag(p.x, p.y);
      }
      break;
    case SDL_MOUSEBUTTONUP:
      if (onMain(e.button.windowID) && e.button.button == SDL_BUTTON_LEFT) {
        const SDL_Point p = main_.clientPoint(e.button.x, e.button.y);
        record(mouseLine("mouseup", p.x, p.y, false));
        pointer_.release(p.x, p.y);
      }
      break;
    case SDL_MOUSEWHEEL:
      if (onMain(e.wheel.windowID)) {
        const int flip = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1 : 1;
        const bool sideways = SDL_GetModState() & KMOD_SHIFT;
        record(wheelLine(flip * e.wheel.x, flip * e.wheel.y, sideways));
        pointer_.wheel(flip * e.wheel.x, flip * e.wheel.y, sideways);
      }
      break;
    case SDL_KEYDOWN:  // auto-repeat included: each key-down counts
      keyRepeats_ |= e.key.repeat != 0;
      if (!onMain(e.key.windowID)) break;
      if (!playerTakesOver())
        if (const int32_t code = keyCodeOf(e.key.keysym)) key(code);
      type(typedText_.keyDown());
      break;
    case SDL_KEYUP: keyRepeats_ = false; break;
    case SDL_TEXTINPUT:
      if (onMain(e.text.windowID)) type(typedText_.sdlText(e.text.text));
      break;
    case SDL_SYSWMEVENT: type(typedText_.lookedUp(inputMethod_.take(*e.syswm.msg))); break;
    default: sdlPads_.handle(e, app_.scheduler().nowUs()); break;
  }
}

void Game::handleWindowEvent(const SDL_WindowEvent& e) {
  SdlWindow* host = main_.owns(e.windowID) ? &main_ : scaling_.owns(e.windowID) ? &scaling_ : nullptr;
  if (!host) return;
  if (e.event == SDL_WINDOWEVENT_CLOSE) return closeBox(host->model());
  host->handle(e);
  recordDesktop();
}

// ---------------------------------------------------------------------------------------------
// 3. The loop

// Base ticks fall at k x B of virtual time; a tick runs once its time has come, never earlier.
// Ticks missed while the program was busy are not replayed: the scheduler merges them into one.
void Game::deliverDueTick() {
  const int64_t now = clock_.nowUs();
  const int64_t k = now / app_.scheduler().baseTickUs();
  if (k > lastTick_) {
    // How late the due tick runs, for bench/peers; off (SKIDMOOR_TICK_LOG unset) only the flag is tested.
    if (tickLog_.on())
      if (const int64_t due = app_.scheduler().nextDueTick(); due >= 0 && due <= k)
        tickLog_.add(now - std::max(due, lastTick_ + 1) * app_.scheduler().baseTickUs());
    // Ticks the loop was too late to run one by one run as one: a recording must say so.
    if (recorder_)
      if (const int64_t due = app_.scheduler().nextDueTick(); due >= 0 && due < k)
        recorder_->late(lastTick_ * app_.scheduler().baseTickUs(), now);
    lastTick_ = k;
    app_.scheduler().runTick(k);
  }
  app_.scheduler().setNow(now);
  pads_.repeat(now);
  if (replay_)
    for (const Replay::Input& input : replay_->due(now))
      play(app_, {pointer_, [this](int32_t k) { key(k); }, [this](Window& w) { closeBox(w); }}, input);
}

// Returns whether a picture may have gone to the display.
bool Game::presentAll() {
  const std::array<uint64_t, 2> versions{main_.model().version(), scaling_.model().version()};
  main_.present();
  scaling_.present();
  const bool changed = versions != presentedVersions_;
  presentedVersions_ = versions;
  return changed;
}

// SDL makes some events itself as it reads the display: the quit for a signal that came while the
// loop was not waiting (a signal during the wait ends it), a lost focus it holds back for 200 ms,
// the screen saver it keeps off. Reading at least this often serves them all, at the cost of a few
// empty reads a second.
constexpr int64_t kLongestUnreadNs = 250'000'000;

// The next base tick's exact time, a held pad's next repeat, or the latest read, whichever comes
// first.
int64_t Game::wakeNs() const {
  int64_t wake = lastReadNs_ + kLongestUnreadNs;
  if (const int64_t due = app_.scheduler().nextDueTick(); due >= 0)
    wake = std::min(wake, clock_.deadlineNs(std::max(due, lastTick_ + 1) * app_.scheduler().baseTickUs()));
  if (const int64_t repeat = pads_.nextRepeatUs(); repeat >= 0) wake = std::min(wake, clock_.deadlineNs(repeat));
  if (const int64_t replayed = replay_ ? replay_->nextUs() : -1; replayed >= 0)
    wake = std::min(wake, clock_.deadlineNs(replayed));
  return wake;
}

// A held key's repeats come some 25 times a second, between the base ticks. While the next base tick
// runs anyway (in a race, every one does), each repeat waits for it and shows in its picture: read
// as it comes, each would cost a wake-up of the game, a picture and its trip to the X server of its
// own. Everything else that comes meanwhile waits as long, a base tick at most.
X11Desktop::Wake Game::nextWake() const {
  const int64_t due = app_.scheduler().nextDueTick();
  const bool tickNext = due >= 0 && due <= lastTick_ + 1;
  return keyRepeats_ && tickNext ? X11Desktop::Wake::AtDeadline : X11Desktop::Wake::OnInput;
}

// Reads the display once and handles what SDL queued; returns whether anything was handled.
bool Game::readInput() {
  // Input read at a tick's time (a held key's repeats) comes after the tick; the read takes a while.
  deliverDueTick();
  SDL_PumpEvents();
  lastReadNs_ = monotonicNs();
  bool handled = false;
  SDL_Event e;
  while (app_.running() && SDL_PeepEvents(&e, 1, SDL_GETEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) == 1) {
    deliverDueTick();  // a tick that fell due before this input runs first
    handle(e);
    handled = true;
  }
  return handled;
}

// Each read of the display is a system call or more, and at 64 ticks a second empty reads would
// cost more than the ticks: SDL reads the display only when there is input or may be. Talking to
// the display (a picture sent, the SDL calls an event leads to) may have left input where waiting
// on the connection does not see it, so the wait looks once first (see X11Desktop::waitForInput).
void Game::run() {
  bool talked = true;
  bool first = true;
  while (app_.running()) {
    deliverDueTick();
    talked |= presentAll();
    talked |= inputMethod_.follow(typing());
    recordDesktop();
    if (recorder_) recorder_->keepUp(app_.scheduler().nowUs());
    // Looking for pads takes a few milliseconds that the first picture need not wait for.
    if (std::exchange(first, false)) sdlPads_.start();
    if (!app_.running()) break;
    // A pad's input comes from its own device, not the display: with one plugged in, every wake reads.
    const bool read = SDL_HasEvents(SDL_FIRSTEVENT, SDL_LASTEVENT) ||
                      desktop_.waitForInput(wakeNs(), talked, nextWake()) ||
                      sdlPads_.anyOpen() || monotonicNs() >= lastReadNs_ + kLongestUnreadNs;
    talked = read && readInput();
  }
}

// ---------------------------------------------------------------------------------------------
// 4. Start and end

}  // namespace

int runGame(std::span<const Form1HandlerEntry> iconHandlers, const GameOptions& options) {
#if defined(__GLIBC__)
  // A large block that comes and goes gets a mapping of its own, which freeing returns. Left to
  // itself, glibc serves blocks up to the largest size freed so far from its heap, whose freed pages
  // stay resident.
  mallopt(M_MMAP_THRESHOLD, 128 * 1024);
#endif
  // Forked before SDL starts anything: the error boxes show while the game goes on.
  MessageBoxes boxes;
  SDL_SetHint(SDL_HINT_QUIT_ON_LAST_WINDOW_CLOSE, "0");  // only the main window's close ends the game
  // A click that activates the window also presses what it lands on. Left to itself, SDL drops a
  // click that comes within 10 ms of the window manager's focus, which then depends on timing.
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  if (const std::string why = openDisplay(); !why.empty()) {
    std::fprintf(stderr, "skidgame: cannot open the display: %s\n", why.c_str());
    return 1;
  }
  int exitCode = 1;
  std::string failure;
  try {
    // A replay's seed is the recorded game's; any other game seeds from the clock, as it always has.
    std::optional<Replay> replay;
    if (!options.replay.empty()) replay.emplace(Replay::fromFile(options.replay));
    uint32_t seed = 0;
    const std::unique_ptr<SoundService> sound = openSdlSound();
    IconFileLoader icons(".");
    SdlWindow main, scaling;
    AppConfig config;
    config.forms = &playfield::gameForms();
    config.sound = sound.get();
    config.icons = &icons;
    config.iconHandlers = iconHandlers;
    config.clockSeconds = [&] {
      seed = replay ? replay->header().seed : static_cast<uint32_t>(std::time(nullptr));
      return seed;
    };
    config.reportFault = [&boxes](const std::string& what) { boxes.show(what); };
    config.host1 = &main;
    config.host3 = &scaling;
    App app(config);
    main.open(app.form1Window(), SdlWindow::Focus::Takes);
    scaling.open(app.form3Window(), SdlWindow::Focus::Leaves);  // the game shows it, not the player
    main.takeKeys();  // the keys drive the car from the start
    std::optional<Recorder> recorder;
    if (!options.record.empty()) {
      const SDL_Point screen = main.maximizedClientArea();
      recorder.emplace(options.record, RecordingHeader{.seed = seed, .screenWidth = screen.x, .screenHeight = screen.y,
                                                       .plain = iconHandlers.empty(), .version = SKIDMOOR_VERSION});
    }
    Game game(app, main, scaling, recorder ? &*recorder : nullptr, replay ? &*replay : nullptr);
    game.run();
    exitCode = app.exitCode();
    failure = app.endedBecause();
    if (recorder)
      if (const std::string error = recorder->finish(app.scheduler().nowUs(), finalExpects(app)); !error.empty()) {
        std::fprintf(stderr, "skidgame: %s\n", error.c_str());
        exitCode = 1;
      }
  } catch (const std::exception& e) {
    std::fprintf(stderr, "skidgame: %s\n", e.what());
    failure = e.what();
  }
  SDL_Quit();
  // A player who started the game from the desktop's menu never sees its standard error.
  if (exitCode != 0 && !failure.empty()) boxes.showAndWait("Skidmoor has to end: " + failure);
  return exitCode;
}

std::optional<int> readCommandLine(int argc, char** argv, GameOptions& options) {
  constexpr const char* kUsage = "usage: %s [--record FILE] [--replay FILE]\n";
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    std::string* file = arg == "--record" ? &options.record : arg == "--replay" ? &options.replay : nullptr;
    if (arg == "-h" || arg == "--help") {
      std::printf(kUsage, argv[0]);
      return 0;
    }
    if (!file || i + 1 >= argc || !*argv[i + 1]) {
      std::fprintf(stderr, "%s: %s %s\n", argv[0], file ? "a file must follow" : "unknown option", argv[i]);
      std::fprintf(stderr, kUsage, argv[0]);
      return 2;
    }
    *file = argv[++i];
  }
  return std::nullopt;
}

}  // namespace skid
