// The player's mouse, keys and typed text in the browser, routed into the model the way the
// desktop game routes them: the main window's client area through the shared pointer input, keys
// through the shortcut path, close boxes to the windows they close.
#pragma once
#include <SDL.h>

#include "input/pointer_input.h"
#include "web/browser_desktop.h"

namespace skid {

class App;

class WebInput {
 public:
  WebInput(App& app, BrowserDesktop& desktop);

  void handle(const SDL_Event& e);

 private:
  enum class Held { Nothing, MainWindow, CloseBox };

  void press(int32_t x, int32_t y);
  void release(int32_t x, int32_t y);
  void key(const SDL_Keysym& key);

  App& app_;
  BrowserDesktop& desktop_;
  PointerInput pointer_;
  Held held_ = Held::Nothing;
  Window* closing_ = nullptr;  // the window whose close box is held down
};

}  // namespace skid
