// Index:
//   1. The page: its size, its canvas, and what it hears of the game
//   2. Time: every base tick in its turn; a page far behind merges the missed ticks; a hidden page
//      stops the clock
//   3. The frame
//   4. The read-only hook
#include "web/web_game.h"

#include <emscripten.h>

#include <algorithm>
#include <limits>

#include "web/probe.h"

namespace skid {

namespace {

// ---------------------------------------------------------------------------------------------
// 1. The page (web/page.js)

EM_JS(void, page_screen_size, (int32_t* w, int32_t* h), {
  HEAP32[w >> 2] = Module.skidPage.screenWidth;
  HEAP32[h >> 2] = Module.skidPage.screenHeight;
});

// The screen's pixels, RGBA, `width` x `height`; only the rectangle (x, y, w, h) goes to the canvas.
EM_JS(void, page_show, (const uint8_t* rgba, int32_t width, int32_t height, int32_t x, int32_t y, int32_t w, int32_t h), {
  const pixels = new Uint8ClampedArray(HEAPU8.buffer, rgba, width * height * 4);
  Module.skidPage.context().putImageData(new ImageData(pixels, width, height), 0, 0, x, y, w, h);
});

EM_JS(void, page_first_frame, (), { Module.skidPage.firstFrame(); });
// A dropped recording plays (true), or is done: played out, or taken over by the player.
EM_JS(void, page_replaying, (bool on), { Module.skidPage.replaying(on); });

}  // namespace

WebGame::WebGame(App& app, WebSound& sound, SDL_Window* canvas, Replay* replay)
    : app_(app),
      sound_(sound),
      canvas_(canvas),
      replay_(replay),
      desktop_({&app.form1Window(), &app.form3Window()}, 1, 1),
      input_(app, desktop_),
      startMs_(emscripten_get_now()),
      startTicks_(SDL_GetTicks64()) {
  followPageSize();
  if (replaying()) page_replaying(true);
}

void WebGame::followPageSize() {
  int32_t w = 0, h = 0;
  page_screen_size(&w, &h);
  w = std::max(w, 1);
  h = std::max(h, 1);
  if (w == desktop_.screenWidth() && h == desktop_.screenHeight()) return;
  // The canvas takes the new size (and forgets its pixels); SDL maps the pointer by it.
  SDL_SetWindowSize(canvas_, w, h);
  desktop_.setScreenSize(w, h);
}

void WebGame::present() {
  const std::vector<Rect> areas = desktop_.update();
  if (areas.empty()) return;
  lastChangeMs_ = emscripten_get_now();
  const Pixmap& screen = desktop_.picture();
  // Left as it comes: a new screen changes whole, so every pixel is written before it is shown.
  const size_t pixels = size_t(screen.width) * size_t(screen.height);
  if (pixels != rgbaPixels_) rgba_.reset(new uint32_t[pixels]);
  rgbaPixels_ = pixels;
  uint32_t* out = rgba_.get();
  for (const Rect& r : areas) {
    for (int64_t y = r.y; y < r.bottom(); ++y) {
      const uint32_t* from = screen.pixels.data() + y * screen.width + r.x;
      uint32_t* to = out + y * screen.width + r.x;
      // 0xAARRGGBB to the bytes R, G, B, A: opaque, whatever alpha the picture holds.
      for (int64_t i = 0; i < r.w; ++i) {
        const uint32_t p = from[i];
        to[i] = 0xFF000000u | (p & 0x0000FF00u) | (p >> 16 & 0xFFu) | (p & 0xFFu) << 16;
      }
    }
    page_show(reinterpret_cast<const uint8_t*>(out), screen.width, screen.height, int32_t(r.x), int32_t(r.y), int32_t(r.w), int32_t(r.h));
  }
  if (!shownFirst_) page_first_frame();
  shownFirst_ = true;
}

// ---------------------------------------------------------------------------------------------
// 2. Time

int64_t WebGame::nowUs() const { return int64_t((emscripten_get_now() - startMs_ - hiddenMs_) * 1000.0); }

// Input carries the time the browser handed it over, on SDL's clock; it runs no earlier than
// what already ran.
int64_t WebGame::timeOf(const SDL_Event& e) const {
  const int64_t us = int64_t((double(e.common.timestamp) - double(startTicks_) - hiddenMs_) * 1000.0);
  return std::clamp(us, app_.scheduler().nowUs(), nowUs());
}

// The browser runs a hidden page's timers seconds apart, which would merge the ticks it missed: the
// game's clock stops while the page is hidden and goes on from where it stood.
void WebGame::setHidden(bool hidden) {
  if (hidden == hidden_) return;
  hidden_ = hidden;
  const double now = emscripten_get_now();
  if (hidden) hiddenSinceMs_ = now;
  else hiddenMs_ += now - hiddenSinceMs_;
}

// Each base tick runs on its own, however many fell due since the last animation frame, and so
// does each input of a recording that plays, at its very time.
void WebGame::runUntil(int64_t us) {
  if (replay_)
    for (int64_t t = replay_->nextUs(); app_.running() && t >= 0 && t <= us; t = replay_->nextUs()) {
      advanceTo(t);
      for (const Replay::Input& input : replay_->due(t))
        if (app_.running()) input_.play(input);
    }
  if (app_.running()) advanceTo(us);  // a replayed close ends the game's time where it came
}

// A page more than a second behind (a hidden tab gets no frames) is a busy program: the missed
// ticks merge into one, as the scheduler merges them.
void WebGame::advanceTo(int64_t us) {
  constexpr int64_t kLongestCatchUpUs = 1000000;
  Scheduler& scheduler = app_.scheduler();
  if (us - scheduler.nowUs() > kLongestCatchUpUs) {
    const int64_t k = us / scheduler.baseTickUs();
    if (k > scheduler.currentTick()) scheduler.runTick(k);
  }
  scheduler.advanceTo(std::max(us, scheduler.nowUs()));
}

// While the screen changes, each due base tick is shown in the display's next frame (web_main.cpp).
// Once it has shown the same picture for half a second, the ticks that fall due run a few at a
// time: the page then wakes four times a second rather than sixty-four, for the idle menu costs a
// browser far more per wake than it costs the desktop. Input still runs in the next display frame,
// after the ticks due before it; what a tick changes on its own shows (or sounds: a music restart)
// within a quarter of a second, and from then on every tick is shown again. A gamepad is read only
// in a frame, so while one is plugged in the page wakes often enough to feel a press at once.
double WebGame::nextFrameMs() const {
  constexpr double kSettleMs = 500, kRestMs = 250, kPadReadMs = 33;
  const Scheduler& scheduler = app_.scheduler();
  const double startMs = startMs_ + hiddenMs_;
  double next = std::numeric_limits<double>::infinity();
  if (const int64_t due = scheduler.nextDueTick(); due >= 0) {
    next = startMs + double(std::max(due, scheduler.currentTick() + 1) * scheduler.baseTickUs()) / 1000.0;
    const double now = emscripten_get_now();
    if (now - lastChangeMs_ > kSettleMs) next = std::max(next, now + (input_.padsOpen() ? kPadReadMs : kRestMs));
  }
  if (const int64_t repeat = input_.nextRepeatUs(); repeat >= 0) next = std::min(next, startMs + double(repeat) / 1000.0);
  if (replaying()) next = std::min(next, startMs + double(replay_->nextUs()) / 1000.0);
  return next;
}

// ---------------------------------------------------------------------------------------------
// 3. The frame

// While a recording plays, the player's own click or key (a drive button's too) ends it and takes
// over the game; that click or key does nothing more, and typed text goes nowhere until then.
bool WebGame::playerTakesOver(const SDL_Event& e) {
  if (!replaying()) return false;
  if (e.type == SDL_MOUSEBUTTONDOWN || e.type == SDL_KEYDOWN) {
    replay_->stop();
    return true;
  }
  return e.type == SDL_TEXTINPUT;
}

void WebGame::frame() {
  followPageSize();
  SDL_Event e;
  while (app_.running() && SDL_PollEvent(&e)) {
    runUntil(timeOf(e));
    if (!playerTakesOver(e)) input_.handle(e, app_.scheduler().nowUs());
  }
  // A held pad's repeats, each at its time among the ticks.
  const int64_t now = nowUs();
  for (int64_t t = input_.nextRepeatUs(); app_.running() && t >= 0 && t <= now; t = input_.nextRepeatUs()) {
    runUntil(t);
    input_.repeat(t);
  }
  if (app_.running()) runUntil(now);
  if (replay_ && !replaying()) {
    page_replaying(false);
    replay_ = nullptr;  // played out
  }
  present();
}

// ---------------------------------------------------------------------------------------------
// 4. The read-only hook

const char* WebGame::read(const char* ref) {
  answer_ = readReference(app_, sound_, ref).value_or("");
  return answer_.c_str();
}

const char* WebGame::centreOf(const char* ref) {
  answer_ = controlCentre(app_, desktop_, ref).value_or("");
  return answer_.c_str();
}

}  // namespace skid
