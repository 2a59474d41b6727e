// Index:
//   1. The real clock: virtual time is real time since the windows opened
//   2. Input: window events, the mouse, keys and typed text, routed into the model
//   3. The loop: deliver the due base tick, repaint what changed, sleep until the next tick or input
//   4. Start and end of the program
#include "frontend/game_loop.h"

#include <SDL.h>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

#include "app/app.h"
#include "app/input.h"
#include "frontend/icon_file_loader.h"
#include "frontend/key_codes.h"
#include "frontend/pointer_input.h"
#include "frontend/sdl_window.h"
#include "frontend/tick_log.h"
#include "frontend/x11_desktop.h"
#include "sound/sdl_sound.h"

namespace skid {

namespace {

// ---------------------------------------------------------------------------------------------
// 1. The real clock

class RealClock {
 public:
  RealClock() : start_(SDL_GetPerformanceCounter()), frequency_(SDL_GetPerformanceFrequency()) {}
  int64_t nowUs() const {
    const uint64_t ticks = SDL_GetPerformanceCounter() - start_;
    return int64_t(ticks / frequency_ * 1000000 + ticks % frequency_ * 1000000 / frequency_);
  }

 private:
  uint64_t start_, frequency_;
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
        pointer_(app, app.form1Window()) {}

  void run();

 private:
  void deliverDueTick();
  void handle(const SDL_Event& e);
  void handleWindowEvent(const SDL_WindowEvent& e);
  bool onMain(uint32_t windowId) const { return main_.owns(windowId); }
  int32_t clientY(int32_t y) const { return y - main_.menuHeight(); }
  void presentAll();

  App& app_;
  SdlWindow& main_;
  SdlWindow& scaling_;
  X11Desktop desktop_;
  PointerInput pointer_;
  RealClock clock_;
  int64_t lastTick_ = 0;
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
      if (e.button.button == SDL_BUTTON_LEFT) pointer_.press(e.button.x, clientY(e.button.y), SDL_GetModState() & KMOD_SHIFT);
      break;
    case SDL_MOUSEMOTION:
      if (onMain(e.motion.windowID) && (e.motion.state & SDL_BUTTON_LMASK)) pointer_.drag(e.motion.x, clientY(e.motion.y));
      break;
    case SDL_MOUSEBUTTONUP:
      if (onMain(e.button.windowID) && e.button.button == SDL_BUTTON_LEFT) pointer_.release(e.button.x, clientY(e.button.y));
      break;
    case SDL_MOUSEWHEEL:
      if (onMain(e.wheel.windowID)) {
        const int flip = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1 : 1;
        pointer_.wheel(flip * e.wheel.x, flip * e.wheel.y, SDL_GetModState() & KMOD_SHIFT);
      }
      break;
    case SDL_KEYDOWN:  // auto-repeat included: each key-down counts
      if (onMain(e.key.windowID))
        if (const int32_t key = keyCodeOf(e.key.keysym); key && !keyDown(app_, form1, key)) rangeKey(form1, key);
      break;
    case SDL_TEXTINPUT:
      if (onMain(e.text.windowID)) typeText(form1, e.text.text);
      break;
    default: break;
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
}

void Game::presentAll() {
  main_.present();
  scaling_.present();
}

void Game::run() {
  Scheduler& scheduler = app_.scheduler();
  const int64_t base = scheduler.baseTickUs();
  constexpr int kIdleWaitMs = 1000;  // nothing armed: only input can change anything
  while (app_.running()) {
    deliverDueTick();
    presentAll();
    if (!app_.running()) break;
    const int64_t due = scheduler.nextDueTick();
    int waitMs = kIdleWaitMs;
    if (due >= 0) {
      const int64_t untilUs = std::max(due, lastTick_ + 1) * base - clock_.nowUs();
      waitMs = int(std::clamp<int64_t>((untilUs + 999) / 1000, 0, kIdleWaitMs));
    }
    desktop_.waitForInput(waitMs);  // not SDL's own wait: see X11Desktop
    SDL_Event e;
    while (app_.running() && SDL_PollEvent(&e)) {
      deliverDueTick();  // a tick that fell due before this input runs first
      handle(e);
    }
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
