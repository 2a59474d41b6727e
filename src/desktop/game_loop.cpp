// Index:
//   1. The real clock: virtual time is real time since the windows opened
//   2. Input: window events, the mouse, keys, pads and typed text, routed into the model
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
#include "desktop/monotonic_clock.h"
#include "desktop/sdl_window.h"
#include "desktop/tick_log.h"
#include "desktop/x11_desktop.h"
#include "files/icon_file_loader.h"
#include "input/key_codes.h"
#include "input/pad_input.h"
#include "input/player_keys.h"
#include "input/pointer_input.h"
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
  Game(App& app, SdlWindow& main, SdlWindow& scaling)
      : app_(app),
        main_(main),
        scaling_(scaling),
        desktop_(X11Desktop::of(main.sdl())),
        pointer_(app, app.form1Window()),
        pads_(desktop_.keyRepeat().value_or(kUsualKeyRepeat),
              [this](int32_t key) { playerKey(app_, app_.form1Window(), key); }),
        sdlPads_(pads_) {}

  void run();

 private:
  void deliverDueTick();
  int64_t wakeNs() const;
  bool readInput();
  void handle(const SDL_Event& e);
  void handleWindowEvent(const SDL_WindowEvent& e);
  bool onMain(uint32_t windowId) const { return main_.owns(windowId); }
  bool presentAll();

  App& app_;
  SdlWindow& main_;
  SdlWindow& scaling_;
  X11Desktop desktop_;
  PointerInput pointer_;
  PadInput pads_;
  SdlPads sdlPads_;
  RealClock clock_;
  int64_t lastTick_ = 0;
  int64_t lastReadNs_ = monotonicNs();
  std::array<uint64_t, 2> presentedVersions_{};
  TickLog tickLog_ = TickLog::fromEnvironment();
};

void Game::handle(const SDL_Event& e) {
  Window& form1 = app_.form1Window();
  switch (e.type) {
    case SDL_QUIT: app_.close(); break;
    case SDL_WINDOWEVENT: handleWindowEvent(e.window); break;
    case SDL_MOUSEBUTTONDOWN:
      if (!onMain(e.button.windowID)) break;
      main_.takeKeys();
      if (e.button.button == SDL_BUTTON_LEFT) {
        const SDL_Point p = main_.clientPoint(e.button.x, e.button.y);
        pointer_.press(p.x, p.y, SDL_GetModState() & KMOD_SHIFT);
      }
      break;
    case SDL_MOUSEMOTION:
      if (onMain(e.motion.windowID) && (e.motion.state & SDL_BUTTON_LMASK)) {
        const SDL_Point p = main_.clientPoint(e.motion.x, e.motion.y);
        pointer_.drag(p.x, p.y);
      }
      break;
    case SDL_MOUSEBUTTONUP:
      if (onMain(e.button.windowID) && e.button.button == SDL_BUTTON_LEFT) {
        const SDL_Point p = main_.clientPoint(e.button.x, e.button.y);
        pointer_.release(p.x, p.y);
      }
      break;
    case SDL_MOUSEWHEEL:
      if (onMain(e.wheel.windowID)) {
        const int flip = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1 : 1;
        pointer_.wheel(flip * e.wheel.x, flip * e.wheel.y, SDL_GetModState() & KMOD_SHIFT);
      }
      break;
    case SDL_KEYDOWN:  // auto-repeat included: each key-down counts
      if (onMain(e.key.windowID))
        if (const int32_t key = keyCodeOf(e.key.keysym)) playerKey(app_, form1, key);
      break;
    case SDL_TEXTINPUT:
      if (onMain(e.text.windowID)) typeText(form1, e.text.text);
      break;
    default: sdlPads_.handle(e, app_.scheduler().nowUs()); break;
  }
}

void Game::handleWindowEvent(const SDL_WindowEvent& e) {
  SdlWindow* host = main_.owns(e.windowID) ? &main_ : scaling_.owns(e.windowID) ? &scaling_ : nullptr;
  if (!host) return;
  if (e.event != SDL_WINDOWEVENT_CLOSE) return host->handle(e);
  if (host == &main_) app_.close();  // closing the main window ends the program
  else host->model().setVisible(false);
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
    lastTick_ = k;
    app_.scheduler().runTick(k);
  }
  app_.scheduler().setNow(now);
  pads_.repeat(now);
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
  return wake;
}

// Reads the display once and handles what SDL queued; returns whether anything was handled.
bool Game::readInput() {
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
    // Looking for pads takes a few milliseconds that the first picture need not wait for.
    if (std::exchange(first, false)) sdlPads_.start();
    if (!app_.running()) break;
    // A pad's input comes from its own device, not the display: with one plugged in, every wake reads.
    const bool read = SDL_HasEvents(SDL_FIRSTEVENT, SDL_LASTEVENT) || desktop_.waitForInput(wakeNs(), talked) ||
                      sdlPads_.anyOpen() || monotonicNs() >= lastReadNs_ + kLongestUnreadNs;
    talked = read && readInput();
  }
}

// ---------------------------------------------------------------------------------------------
// 4. Start and end

void showFault(SDL_Window* parent, const std::string& what) {
  SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Skidmoor", what.c_str(), parent);
}

const char* setting(const char* name) {
  const char* value = SDL_getenv(name);
  return value && *value ? value : nullptr;
}

// SDL 2.26 falls back to a driver that shows nothing when no display opens, and the game would run
// unseen for ever. Such a driver named in SDL_VIDEODRIVER is the user's choice. Empty: a display.
std::string missingDisplay() {
  const std::string_view driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
  if ((driver != "offscreen" && driver != "dummy") || setting("SDL_VIDEODRIVER")) return "";
  std::string named;
  for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY"})
    if (const char* value = setting(name)) named += (named.empty() ? "" : ", ") + std::string(name) + "=" + value;
  if (named.empty()) return "neither DISPLAY nor WAYLAND_DISPLAY is set";
  return "no video driver could open " + named;
}

}  // namespace

int runGame(std::span<const Form1HandlerEntry> iconHandlers) {
#if defined(__GLIBC__)
  // Window pictures and decoded sounds are large blocks that come and go (a hidden window frees its
  // picture): each gets a mapping of its own, which freeing returns. Left to itself, glibc serves
  // blocks up to the largest size freed so far from its heap, whose freed pages stay resident.
  mallopt(M_MMAP_THRESHOLD, 128 * 1024);
#endif
  SDL_SetHint(SDL_HINT_QUIT_ON_LAST_WINDOW_CLOSE, "0");  // only the main window's close ends the game
  // A click that activates the window also presses what it lands on. Left to itself, SDL drops a
  // click that comes within 10 ms of the window manager's focus, which then depends on timing.
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  // The painter makes every pixel; a plain shared-memory framebuffer shows them. Left to itself, SDL
  // may put an OpenGL renderer behind the window surface, which costs far more in software.
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  if (SDL_Init(SDL_INIT_VIDEO) != 0) {
    std::fprintf(stderr, "skidgame: cannot open the display: %s\n", SDL_GetError());
    return 1;
  }
  if (const std::string why = missingDisplay(); !why.empty()) {
    std::fprintf(stderr, "skidgame: cannot open the display: %s\n", why.c_str());
    SDL_Quit();
    return 1;
  }
  int exitCode = 1;
  try {
    const std::unique_ptr<SoundService> sound = openSdlSound();
    IconFileLoader icons(".");
    SdlWindow main, scaling;
    AppConfig config;
    config.forms = &playfield::gameForms();
    config.sound = sound.get();
    config.icons = &icons;
    config.iconHandlers = iconHandlers;
    config.clockSeconds = [] { return static_cast<uint32_t>(std::time(nullptr)); };
    config.reportFault = [&main](const std::string& what) { showFault(main.sdl(), what); };
    config.host1 = &main;
    config.host3 = &scaling;
    App app(config);
    main.open(app.form1Window());
    scaling.open(app.form3Window());
    main.takeKeys();  // the keys drive the car from the start
    Game game(app, main, scaling);
    game.run();
    exitCode = app.exitCode();
  } catch (const std::exception& e) {
    std::fprintf(stderr, "skidgame: %s\n", e.what());
  }
  SDL_Quit();
  return exitCode;
}

}  // namespace skid
