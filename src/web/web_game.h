// Layer web/: the browser front end: the page's desktop, its loop and input, the tests' hook. It may
// include input/, paint/ and every layer below; never desktop/ or sim/.
//
// The game in a browser page: the program's windows on the page's desktop. A frame runs when a base
// tick falls due or input comes, and at no other time; every base tick runs at its time, as in the
// desktop game, and input at the time it came, after the ticks due before it.
#pragma once
#include <SDL.h>

#include <cstdint>
#include <string>

#include "app/app.h"
#include "web/browser_desktop.h"
#include "web/web_input.h"
#include "web/web_sound.h"

namespace skid {

class WebGame {
 public:
  WebGame(App& app, WebSound& sound, SDL_Window* canvas);

  // One frame: the page's size, input, the ticks due by now, the changed areas to the canvas.
  void frame();
  bool running() const { return app_.running(); }
  // When the next frame is due on the page's clock (emscripten_get_now): the next armed timer's
  // base tick; infinity when nothing is armed and only input can change what the page shows.
  double nextFrameMs() const;

  // For the page's read-only hook; the reference stays valid until the next call.
  const char* read(const char* ref);
  const char* centreOf(const char* ref);

 private:
  void followPageSize();
  void runUntil(int64_t us);
  int64_t nowUs() const;
  int64_t timeOf(const SDL_Event& e) const;
  void present();

  App& app_;
  WebSound& sound_;
  SDL_Window* canvas_;
  BrowserDesktop desktop_;
  WebInput input_;
  double startMs_;            // the page's clock when the windows opened: time 0
  uint64_t startTicks_;       // SDL's event clock then
  std::vector<uint8_t> rgba_;  // the screen in the canvas's byte order
  bool shownFirst_ = false;
  std::string answer_;
};

}  // namespace skid
