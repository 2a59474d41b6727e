// skidmoor.js: the game in a browser page. The page (web/page.js) gives it a canvas and the
// screen's size, and reaches it through the functions below with the handle it gets at the start.
#include <SDL.h>
#include <emscripten.h>
#include <emscripten/eventloop.h>
#include <emscripten/html5.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <exception>
#include <iterator>
#include <limits>
#include <memory>
#include <stdexcept>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "app/app.h"
#include "files/icon_file_loader.h"
#include "input/replay.h"
#include "playfield/form_data.h"
#include "screens/icon_cycle.h"
#include "sound/sdl_wave_stream.h"
#include "web/web_game.h"

namespace {

// The game runs; its sounds come at `soundRate`.
EM_JS(void, page_started, (void* program, int soundRate), { Module.skidPage.started(program, soundRate); });
EM_JS(void, page_ended, (int code), { Module.skidPage.ended(code); });
EM_JS(void, page_failed, (const char* what), { Module.skidPage.failed(UTF8ToString(what)); });
// A dropped recording that cannot play; the game starts as usual.
EM_JS(void, page_replay_failed, (const char* what), { Module.skidPage.replayFailed(UTF8ToString(what)); });

// Everything the running game holds, for as long as the page shows it.
struct Program {
  skid::WebSound sound;
  // The data package lies in the page's file system at the root: the game's working folder.
  skid::IconFileLoader icons{"."};
  std::optional<skid::Replay> replay;
  std::unique_ptr<skid::App> app;
  std::unique_ptr<skid::WebGame> game;
  // The one frame asked of the browser, if any: a timer, or the display's next frame; and when it
  // is to run.
  long timer = 0;
  long displayFrame = 0;
  double wakeMs = std::numeric_limits<double>::infinity();

  Program(SDL_Window* canvas, std::optional<skid::Replay> recording) : replay(std::move(recording)) {
    skid::AppConfig config;
    config.forms = &skid::playfield::gameForms();
    config.sound = &sound;
    config.icons = &icons;
    config.iconHandlers = skid::iconCycleHandlers();
    // A replay's seed is the recorded game's; any other game seeds from the clock.
    config.clockSeconds = [this] { return replay ? replay->header().seed : static_cast<uint32_t>(std::time(nullptr)); };
    config.reportFault = [](const std::string& what) { std::fprintf(stderr, "skidmoor: %s\n", what.c_str()); };
    app = std::make_unique<skid::App>(config);
    game = std::make_unique<skid::WebGame>(*app, sound, canvas, replay ? &*replay : nullptr);
  }
};

void frame(void* arg);
EM_BOOL onDisplayFrame(double, void* arg) {
  frame(arg);
  return EM_FALSE;
}

void cancelWake(Program& p) {
  if (p.timer) emscripten_clear_timeout(p.timer);
  if (p.displayFrame) emscripten_cancel_animation_frame(p.displayFrame);
  p.timer = p.displayFrame = 0;
  p.wakeMs = std::numeric_limits<double>::infinity();
}

// The page runs a frame only when something may change what it shows: a base tick falls due, input
// comes, the page changes size or shows again. An idle menu costs the browser nothing between them,
// and a hidden page nothing at all. Whatever falls due before the display could show it waits for
// the display's next frame: the ticks and input between two of them run together, each at its own
// time, and the browser composes one picture per display frame rather than one per tick and one per
// key.
void wakeAt(Program& p, double ms) {
  if (p.displayFrame || ms >= p.wakeMs || !p.app->running() || p.game->hidden()) return;  // soon enough
  cancelWake(p);
  p.wakeMs = ms;
  constexpr double kDisplayFrameMs = 1000.0 / 60;
  const double wait = ms - emscripten_get_now();
  if (wait < kDisplayFrameMs) {
    p.displayFrame = emscripten_request_animation_frame(onDisplayFrame, &p);
  } else {
    // In whole milliseconds, rounded up: a browser may round a delay down, and a frame that came a
    // little early would find its tick not yet due and have to ask again.
    p.timer = emscripten_set_timeout(frame, std::ceil(wait), &p);
  }
}

// SDL hears the browser's input in the page's own event handlers: each event asks for a frame,
// but not the marker SDL_PollEvent itself queues to know where its reading stops.
int onEvent(void* arg, SDL_Event* e) {
  if (e->type != SDL_POLLSENTINEL) wakeAt(*static_cast<Program*>(arg), emscripten_get_now());
  return 0;
}

void frame(void* arg) {
  Program& p = *static_cast<Program*>(arg);
  p.timer = p.displayFrame = 0;
  p.wakeMs = std::numeric_limits<double>::infinity();
  p.game->frame();
  if (p.app->running()) return wakeAt(p, p.game->nextFrameMs());
  cancelWake(p);  // asked for by input that came before the end
  SDL_DelEventWatch(onEvent, &p);
  p.sound.silence();
  page_ended(p.app->exitCode());
}

// The page hands a recording dropped on it as `--replay FILE` in its file system.
std::optional<skid::Replay> droppedRecording(int argc, char** argv) {
  if (argc != 3 || std::string_view(argv[1]) != "--replay") return std::nullopt;
  try {
    return skid::Replay::fromFile(argv[2]);
  } catch (const std::exception& e) {
    page_replay_failed(e.what());
    return std::nullopt;
  }
}

}  // namespace

extern "C" {

// The read-only hook: a reference of the script runner, answered as its `print` shows it ("" for
// an unknown one); the answer stays valid until the next call.
EMSCRIPTEN_KEEPALIVE const char* skid_read(Program* p, const char* ref) { return p->game->read(ref); }
// Where a player clicks control NAME: "x y" in screen pixels ("" for an unknown control).
EMSCRIPTEN_KEEPALIVE const char* skid_centre(Program* p, const char* ref) { return p->game->centreOf(ref); }

// The page has seen a gamepad: the game's pad input starts.
EMSCRIPTEN_KEEPALIVE void skid_take_pads(Program* p) {
  if (p->app->running()) p->game->takePads();
}

// The page changed size.
EMSCRIPTEN_KEEPALIVE void skid_wake(Program* p) { wakeAt(*p, emscripten_get_now()); }

// The page was hidden, or shows again: the game waits meanwhile.
EMSCRIPTEN_KEEPALIVE void skid_set_hidden(Program* p, bool hidden) {
  if (!p->app->running()) return;
  p->game->setHidden(hidden);
  if (hidden) cancelWake(*p);
  else wakeAt(*p, emscripten_get_now());
}

// The page is done fetching a file that comes after the start (the music), whether it came or not.
EMSCRIPTEN_KEEPALIVE void skid_fetched(Program* p, const char* path) {
  if (p->app->running()) p->sound.fetched(path);
}

// The page's on-screen driving buttons press exactly the keyboard's keys: Insert, Ctrl+Insert, Delete.
EMSCRIPTEN_KEEPALIVE void skid_press_key(int which) {
  struct Press {
    SDL_Keycode key;
    SDL_Scancode scancode;
    uint16_t mod;
  };
  constexpr Press kPresses[] = {
      {SDLK_INSERT, SDL_SCANCODE_INSERT, KMOD_NONE},
      {SDLK_INSERT, SDL_SCANCODE_INSERT, KMOD_LCTRL},
      {SDLK_DELETE, SDL_SCANCODE_DELETE, KMOD_NONE},
  };
  if (which < 0 || which >= int(std::size(kPresses))) return;
  SDL_Event e{};
  e.type = SDL_KEYDOWN;
  e.key.state = SDL_PRESSED;
  e.key.keysym = {kPresses[which].scancode, kPresses[which].key, kPresses[which].mod, 0};
  SDL_PushEvent(&e);
}

}  // extern "C"

int main(int argc, char** argv) {
  if (SDL_Init(SDL_INIT_VIDEO) != 0) {
    page_failed(SDL_GetError());
    return 1;
  }
  try {
    // One SDL window is the page's canvas: it brings the browser's pointer, keys and text as SDL events.
    SDL_Window* canvas = SDL_CreateWindow("Skidmoor", 0, 0, 1, 1, 0);
    if (!canvas) throw std::runtime_error(std::string("cannot open the canvas: ") + SDL_GetError());
    // The program lives as long as the page: main returns, the frames go on.
    Program* program = std::make_unique<Program>(canvas, droppedRecording(argc, argv)).release();
    page_started(program, skid::kPlaybackRate);
    SDL_AddEventWatch(onEvent, program);
    wakeAt(*program, emscripten_get_now());
  } catch (const std::exception& e) {
    page_failed(e.what());
    return 1;
  }
  return 0;
}
