// Index:
//   1. Places: where each window stands on the screen, and the client area that leaves it
//   2. The picture: the windows and their frames painted on the desktop colour
//   3. The pointer: which window part lies under a point
#include "web/browser_desktop.h"

#include <algorithm>

#include "app/frame_metrics.h"
#include "paint/painter.h"
#include "web/window_frame_look.h"

namespace skid {

BrowserDesktop::BrowserDesktop(std::vector<Window*> windows, int32_t screenWidth, int32_t screenHeight)
    : shown_(windows.size()), screen_(screenWidth, screenHeight) {
  for (size_t i = 0; i < windows.size(); ++i) {
    Shown& s = shown_[i];
    s.desktop = this;
    s.model = windows[i];
    // What the stored form data gives the window is its normal size, as on the desktop.
    s.normalWidth = s.model->areaWidth();
    s.normalHeight = s.model->areaHeight();
    s.model->setHost(&s);
  }
  placeAll();
}

// ---------------------------------------------------------------------------------------------
// 1. Places

void BrowserDesktop::setScreenSize(int32_t w, int32_t h) {
  if (w == screen_.width && h == screen_.height) return;
  screen_ = Pixmap(w, h);
  placeAll();
  wholeScreen_ = true;
}

void BrowserDesktop::placeAll() {
  for (Shown& s : shown_) place(s);
}

void BrowserDesktop::place(Shown& s) {
  const Window& w = *s.model;
  const FrameMetrics f = classicFrame(w.borderStyle());
  const bool onScreen = w.visible() && w.windowState() != WindowState::Minimized;
  // A maximized window's borders lie beyond the screen's edges; its caption bar, if any, stays on it.
  const Rect outer = w.windowState() == WindowState::Maximized
                         ? Rect{-f.border, -f.border, screen_.width + 2 * int64_t(f.border), screen_.height + 2 * int64_t(f.border)}
                         : normalOuter(s);
  const Rect picture{outer.x + f.border, outer.y + f.border + f.caption, std::max<int64_t>(0, outer.w - 2 * f.border),
                     std::max<int64_t>(0, outer.h - 2 * f.border - f.caption)};
  if (onScreen != s.onScreen || !(outer == s.outer) || !(picture == s.picture)) wholeScreen_ = true;
  s.onScreen = onScreen;
  s.outer = outer;
  s.picture = picture;
  const int64_t menu = menuBarHeight(w);
  s.model->setClientSize(int32_t(picture.w), int32_t(std::max<int64_t>(0, picture.h - menu)));
}

// The stored place and size; once the game asks for the default position, the place the desktop
// picks: three quarters of the screen, a little in from its corner.
Rect BrowserDesktop::normalOuter(const Shown& s) const {
  const Window& w = *s.model;
  const FrameMetrics f = classicFrame(w.borderStyle());
  if (w.position() == Position::Default) {
    constexpr int64_t kInset = 24;
    return {kInset, kInset, screen_.width * int64_t(3) / 4, screen_.height * int64_t(3) / 4};
  }
  return {w.left, w.top, s.normalWidth + 2 * int64_t(f.border),
          s.normalHeight + menuBarHeight(w) + 2 * int64_t(f.border) + f.caption};
}

// ---------------------------------------------------------------------------------------------
// 2. The picture

std::vector<Rect> BrowserDesktop::update() {
  const Rect whole{0, 0, screen_.width, screen_.height};
  std::vector<Rect> changed;
  for (Shown& s : shown_) {
    if (wholeScreen_) {
      s.frame.invalidate();
      s.shownVersion = ~uint64_t(0);
    }
    if (!s.onScreen || s.model->version() == s.shownVersion) continue;
    s.shownVersion = s.model->version();
    for (const Rect& a : s.frame.update(*s.model))
      if (!wholeScreen_) changed.push_back(Rect{a.x + s.picture.x, a.y + s.picture.y, a.w, a.h}.intersect(whole));
  }
  if (wholeScreen_) changed = {whole};
  wholeScreen_ = false;
  std::erase_if(changed, [](const Rect& r) { return r.empty(); });
  for (const Rect& r : changed) compose(r);
  return changed;
}

// Paints `area` of the screen afresh from the bottom up: the desktop, then each window shown, each
// straight into the screen's picture as its frame last found it.
void BrowserDesktop::compose(const Rect& area) {
  const Canvas c = Canvas(screen_).within(area);
  c.fill(area, pixelOf(colors::Desktop));
  for (const Shown& s : shown_) {
    if (!s.onScreen || s.outer.intersect(area).empty()) continue;
    paintWindowFrame(c, *s.model, s.outer);
    // A window without a colour paints no background, so what lies beneath it shows through rather
    // than a grey block (the scaling window, the one that loses its colour, has no controls).
    if (s.model->color() == colors::None) continue;
    const Rect whole = s.frame.whole();
    const Rect r = Rect{s.picture.x, s.picture.y, whole.w, whole.h}.intersect(s.picture).intersect(area);
    s.frame.paint(*s.model, {r.x - s.picture.x, r.y - s.picture.y, r.w, r.h}, screen_, s.picture.x, s.picture.y);
  }
}

// ---------------------------------------------------------------------------------------------
// 3. The pointer

std::optional<BrowserDesktop::Spot> BrowserDesktop::at(int32_t x, int32_t y) const {
  const auto inside = [x, y](const Rect& r) { return x >= r.x && y >= r.y && x < r.right() && y < r.bottom(); };
  for (auto s = shown_.rbegin(); s != shown_.rend(); ++s) {
    if (!s->onScreen || !inside(s->outer)) continue;
    Spot spot = toClient(*s->model, x, y);
    if (inside(s->picture)) spot.part = Part::Client;
    else if (inside(closeBox(*s->model, s->outer))) spot.part = Part::CloseBox;
    return spot;
  }
  return std::nullopt;
}

BrowserDesktop::Spot BrowserDesktop::toClient(Window& w, int32_t x, int32_t y) const {
  for (const Shown& s : shown_)
    if (s.model == &w)
      return {&w, Part::Frame, int32_t(x - s.picture.x), int32_t(y - s.picture.y - menuBarHeight(w))};
  return {&w, Part::Frame, x, y};
}

}  // namespace skid
