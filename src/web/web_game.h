// Layer web/: the browser front end: the page's desktop, its loop and input, the tests' hook. It may
// include input/, paint/ and every layer below; never desktop/ or sim/.
//
// The game in a browser page: the program's windows on the page's desktop. A frame runs when a base
// tick falls due or input comes, and at no other time; input runs at the time it came, after the
// ticks due before it. While the screen changes every base tick is shown, as in the desktop game,
// though those due within one display frame show together; a screen at rest wakes the page only a
// few times a second (nextFrameMs).
#pragma once
#include <SDL.h>

#include <cstdint>
#include <memory>
#include <string>

#include "app/app.h"
#include "input/replay.h"
#include "web/browser_desktop.h"
#include "web/web_input.h"
#include "web/web_sound.h"

namespace skid {

class WebGame {
 public:
  // A `replay`, if any, plays in the page at real speed until it ends or the player's own click or
  // key takes over.
  WebGame(App& app, WebSound& sound, SDL_Window* canvas, Replay* replay = nullptr);

  // One frame: the page's size, input, the ticks due by now, the changed areas to the canvas.
  void frame();
  bool running() const { return app_.running(); }
  // When the next frame is due on the page's clock (emscripten_get_now): the next armed timer's
  // base tick, later on a screen at rest; infinity when nothing is armed and only input can change
  // what the page shows.
  double nextFrameMs() const;
  // The page was hidden or shown again: the game's clock stops meanwhile.
  void setHidden(bool hidden);
  bool hidden() const { return hidden_; }
  // The page has seen a gamepad.
  void takePads() { input_.takePads(); }

  // For the page's read-only hook; the reference stays valid until the next call.
  const char* read(const char* ref);
  const char* centreOf(const char* ref);

 private:
  void followPageSize();
  void runUntil(int64_t us);
  void advanceTo(int64_t us);
  bool replaying() const { return replay_ && replay_->nextUs() >= 0; }
  bool playerTakesOver(const SDL_Event& e);
  int64_t nowUs() const;
  int64_t timeOf(const SDL_Event& e) const;
  void present();

  App& app_;
  WebSound& sound_;
  SDL_Window* canvas_;
  Replay* replay_;
  BrowserDesktop desktop_;
  WebInput input_;
  double startMs_;            // the page's clock when the windows opened: time 0
  uint64_t startTicks_;       // SDL's event clock then
  bool hidden_ = false;
  double hiddenSinceMs_ = 0;  // on the page's clock
  double hiddenMs_ = 0;       // how long the page has been hidden in all: the game's clock stood
  double lastChangeMs_ = 0;   // when the screen last changed, on the page's clock
  std::unique_ptr<uint32_t[]> rgba_;  // the screen in the canvas's byte order
  size_t rgbaPixels_ = 0;
  bool shownFirst_ = false;
  std::string answer_;
};

}  // namespace skid
