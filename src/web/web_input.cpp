#include "web/web_input.h"

#include <emscripten.h>

#include "app/app.h"
#include "app/input.h"
#include "input/key_codes.h"
#include "input/player_keys.h"

namespace skid {

namespace {

EM_JS(void, page_pads_gone, (), { Module.skidPage.padsGone(); });

}  // namespace

// The browser does not tell its keyboard's repeat: held pads repeat as most desktops repeat keys.
WebInput::WebInput(App& app, BrowserDesktop& desktop)
    : app_(app),
      desktop_(desktop),
      pointer_(app, app.form1Window()),
      pads_(kUsualKeyRepeat, [this](int32_t key) { playerKey(app_, app_.form1Window(), key); }),
      sdlPads_(pads_) {}

void WebInput::handle(const SDL_Event& e, int64_t nowUs) {
  Window& main = app_.form1Window();
  switch (e.type) {
    case SDL_MOUSEBUTTONDOWN:
      if (e.button.button == SDL_BUTTON_LEFT) press(e.button.x, e.button.y);
      break;
    case SDL_MOUSEMOTION:
      if (held_ == Held::MainWindow && (e.motion.state & SDL_BUTTON_LMASK)) {
        const BrowserDesktop::Spot at = desktop_.toClient(main, e.motion.x, e.motion.y);
        pointer_.drag(at.x, at.y);
      }
      break;
    case SDL_MOUSEBUTTONUP:
      if (e.button.button == SDL_BUTTON_LEFT) release(e.button.x, e.button.y);
      break;
    case SDL_MOUSEWHEEL: {
      int32_t x = 0, y = 0;
      SDL_GetMouseState(&x, &y);
      const auto at = desktop_.at(x, y);
      if (at && at->window == &main && at->part == BrowserDesktop::Part::Client) {
        const int flip = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1 : 1;
        pointer_.wheel(flip * e.wheel.x, flip * e.wheel.y, SDL_GetModState() & KMOD_SHIFT);
      }
      break;
    }
    case SDL_KEYDOWN:  // auto-repeat included: each key-down counts
      key(e.key.keysym);
      break;
    case SDL_TEXTINPUT:
      typeText(main, e.text.text);
      break;
    default: pad(e, nowUs); break;
  }
}

void WebInput::takePads() {
  if (!padsTaken_) padsTaken_ = sdlPads_.start();
}

// SDL's pad input stops once it has let go of the last pad, which stops the browser's polling.
void WebInput::pad(const SDL_Event& e, int64_t nowUs) {
  if (!sdlPads_.handle(e, nowUs) || e.type != SDL_CONTROLLERDEVICEREMOVED || sdlPads_.anyOpen()) return;
  SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
  padsTaken_ = false;
  page_pads_gone();
}

// The main window takes the keys whatever the pointer does: the page shows no other program.
void WebInput::key(const SDL_Keysym& keysym) {
  Window& main = app_.form1Window();
  if (const int32_t code = keyCodeOf(keysym)) playerKey(app_, main, code);
}

void WebInput::press(int32_t x, int32_t y) {
  held_ = Held::Nothing;
  const auto at = desktop_.at(x, y);
  if (!at) return;
  if (at->part == BrowserDesktop::Part::CloseBox) {
    held_ = Held::CloseBox;
    closing_ = at->window;
  } else if (at->window == &app_.form1Window() && at->part == BrowserDesktop::Part::Client) {
    held_ = Held::MainWindow;
    pointer_.press(at->x, at->y, SDL_GetModState() & KMOD_SHIFT);
  }
}

// A close box closes when the button comes up over it, as any push button does. Closing the main
// window ends the program; the scaling window's close box only hides it.
void WebInput::release(int32_t x, int32_t y) {
  const Held held = held_;
  held_ = Held::Nothing;
  if (held == Held::MainWindow) {
    const BrowserDesktop::Spot at = desktop_.toClient(app_.form1Window(), x, y);
    pointer_.release(at.x, at.y);
  } else if (held == Held::CloseBox) {
    const auto at = desktop_.at(x, y);
    if (at && at->window == closing_ && at->part == BrowserDesktop::Part::CloseBox) closeBox(*closing_);
  }
}

void WebInput::closeBox(Window& window) {
  if (&window == &app_.form1Window()) app_.close();
  else window.setVisible(false);
}

void WebInput::play(const Replay::Input& input) {
  Window& main = app_.form1Window();
  skid::play(app_, {pointer_, [&](int32_t key) { playerKey(app_, main, key); }, [this](Window& w) { closeBox(w); }}, input);
}

}  // namespace skid
