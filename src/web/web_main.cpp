// skidmoor.js: the game in a browser page. The page (web/page.js) gives it a canvas and the
// screen's size, and reaches it through the functions below with the handle it gets at the start.
#include <SDL.h>
#include <emscripten.h>

#include <cstdio>
#include <ctime>
#include <exception>
#include <iterator>
#include <memory>
#include <stdexcept>
#include <string>

#include "app/app.h"
#include "frontend/icon_file_loader.h"
#include "screens/icon_cycle.h"
#include "sound/sdl_sound.h"
#include "web/web_game.h"

namespace {

EM_JS(void, page_started, (void* program), { Module.skidPage.started(program); });
EM_JS(void, page_ended, (int code), { Module.skidPage.ended(code); });
EM_JS(void, page_failed, (const char* what), { Module.skidPage.failed(UTF8ToString(what)); });

// Everything the running game holds, for as long as the page shows it.
struct Program {
  skid::WebSound sound{skid::openSdlSound()};
  // The data package lies in the page's file system at the root: the game's working folder.
  skid::IconFileLoader icons{"."};
  std::unique_ptr<skid::App> app;
  std::unique_ptr<skid::WebGame> game;

  explicit Program(SDL_Window* canvas) {
    skid::AppConfig config;
    config.sound = &sound;
    config.icons = &icons;
    config.iconHandlers = skid::iconCycleHandlers();
    config.clockSeconds = [] { return static_cast<uint32_t>(std::time(nullptr)); };
    config.reportFault = [](const std::string& what) { std::fprintf(stderr, "skidmoor: %s\n", what.c_str()); };
    app = std::make_unique<skid::App>(config);
    game = std::make_unique<skid::WebGame>(*app, sound, canvas);
  }
};

void frame(void* arg) {
  Program& p = *static_cast<Program*>(arg);
  p.game->frame();
  if (p.app->running()) return;
  emscripten_cancel_main_loop();
  p.sound.silence();
  page_ended(p.app->exitCode());
}

}  // namespace

extern "C" {

// The read-only hook: a reference of the script runner, answered as its `print` shows it ("" for
// an unknown one); the answer stays valid until the next call.
EMSCRIPTEN_KEEPALIVE const char* skid_read(Program* p, const char* ref) { return p->game->read(ref); }
// Where a player clicks control NAME: "x y" in screen pixels ("" for an unknown control).
EMSCRIPTEN_KEEPALIVE const char* skid_centre(Program* p, const char* ref) { return p->game->centreOf(ref); }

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

int main() {
  if (SDL_Init(SDL_INIT_VIDEO) != 0) {
    page_failed(SDL_GetError());
    return 1;
  }
  try {
    // One SDL window is the page's canvas: it brings the browser's pointer, keys and text as SDL events.
    SDL_Window* canvas = SDL_CreateWindow("Skidmoor", 0, 0, 1, 1, 0);
    if (!canvas) throw std::runtime_error(std::string("cannot open the canvas: ") + SDL_GetError());
    // The program lives as long as the page: main returns, the animation frames go on.
    Program* program = std::make_unique<Program>(canvas).release();
    page_started(program);
    emscripten_set_main_loop_arg(frame, program, 0, false);
  } catch (const std::exception& e) {
    page_failed(e.what());
    return 1;
  }
  return 0;
}
