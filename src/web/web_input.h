// The player's mouse, keys, pads and typed text in the browser, routed into the model the way the
// desktop game routes them: the main window's client area through the shared pointer input, keys
// and pads through the shared key path, close boxes to the windows they close.
#pragma once
#include <SDL.h>

#include "input/pad_input.h"
#include "input/pointer_input.h"
#include "input/replay.h"
#include "input/sdl_pads.h"
#include "web/browser_desktop.h"

namespace skid {

class App;

class WebInput {
 public:
  WebInput(App& app, BrowserDesktop& desktop);

  // An event that came at `nowUs` of virtual time.
  void handle(const SDL_Event& e, int64_t nowUs);
  // Held pad directions repeat as held keys do: the repeats due by `nowUs`, and when the next is.
  void repeat(int64_t nowUs) { pads_.repeat(nowUs); }
  int64_t nextRepeatUs() const { return pads_.nextRepeatUs(); }
  // The page has seen a pad: SDL's pad input starts, and with it the browser's polling of the pads,
  // until the last pad is gone and the page looks out for them again (web/pad_watch.js).
  void takePads();
  bool padsOpen() const { return sdlPads_.anyOpen(); }
  // An input of a recording, as the player's own would come.
  void play(const Replay::Input& input);

 private:
  enum class Held { Nothing, MainWindow, CloseBox };

  void press(int32_t x, int32_t y);
  void release(int32_t x, int32_t y);
  void key(const SDL_Keysym& key);
  void closeBox(Window& window);
  void pad(const SDL_Event& e, int64_t nowUs);

  App& app_;
  BrowserDesktop& desktop_;
  PointerInput pointer_;
  PadInput pads_;
  SdlPads sdlPads_;
  bool padsTaken_ = false;
  Held held_ = Held::Nothing;
  Window* closing_ = nullptr;  // the window whose close box is held down
};

}  // namespace skid
