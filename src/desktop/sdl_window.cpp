// Index:
//   1. Opening: the stored place, caption and icon
//   2. The model's window properties applied to the real window, through the window manager if one runs
//   3. What the desktop does to the window, told back to the model; the cursor over it
//   4. Showing the picture: only the areas that changed, painted a strip at a time, enlarged on a
//      high-density desktop
#include "desktop/sdl_window.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

#include "desktop/enlarge.h"
#include "desktop/monotonic_clock.h"
#include "paint/painter.h"
#include "playfield/pictures.h"

namespace skid {

SdlWindow::~SdlWindow() {
  upload_.reset();  // it draws with the window's X resources
  if (window_) SDL_DestroyWindow(window_);
  if (cursor_) SDL_FreeCursor(cursor_);
}

// ---------------------------------------------------------------------------------------------
// 1. Opening

namespace {

// Only an X11 desktop leaves the enlarging to the program. A Wayland compositor enlarges a program
// that does not ask for high density itself (as SDL_WINDOW_ALLOW_HIGHDPI would), and SDL reports its
// sizes and the mouse in the compositor's logical pixels.
PixelScale scaleOf(SDL_Window* window, const X11Desktop& desktop) {
  const char* driver = SDL_GetCurrentVideoDriver();
  if (!driver || std::string_view(driver) != "x11") return {};
  std::optional<float> dpi;
  if (float h = 0; SDL_GetDisplayDPI(std::max(0, SDL_GetWindowDisplayIndex(window)), nullptr, &h, nullptr) == 0) dpi = h;
  return {desktopScale({.xResources = desktop.resources(), .gdkScale = SDL_getenv("GDK_SCALE"), .displayDpi = dpi})};
}

}  // namespace

void SdlWindow::open(Window& model, Focus focus) {
  model_ = &model;
  focus_ = focus;
  const char* driver = SDL_GetCurrentVideoDriver();
  wayland_ = driver && std::string_view(driver) == "wayland";
  menuHeight_ = menuBarHeight(model);
  designed_ = {model.left, model.top, std::max(1, model.areaWidth()), std::max(1, model.areaHeight() + menuHeight_)};
  // Created at its stored place, a window's frame stands there once a window manager frames it. On
  // Wayland SDL then draws at the compositor's output scale, each of the picture's pixels a sharp
  // block, where the compositor would blur a picture it enlarges itself.
  window_ = SDL_CreateWindow(model.caption.c_str(), designed_.x, designed_.y, designed_.w, designed_.h,
                             SDL_WINDOW_HIDDEN | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!window_) throw std::runtime_error(std::string("cannot open the window ") + model.caption + ": " + SDL_GetError());
  desktop_ = X11Desktop::of(window_);
  scale_ = scaleOf(window_, desktop_);
  if (scale_.n > 1) place(onDesktop(designed_));  // still hidden: it first shows there
  upload_ = X11PictureUpload::of(window_);

  const Pixmap& icon = playfield::windowIcon(model.iconId);
  if (SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint32_t*>(icon.pixels.data()), icon.width,
                                                           icon.height, 32, icon.width * 4, SDL_PIXELFORMAT_ARGB8888)) {
    SDL_SetWindowIcon(window_, s);
    SDL_FreeSurface(s);
  }

  const bool managed = this->managed();
  applyFrame(managed);  // before the window first shows: managers read its type when it maps
  applyVisibility(managed);
  followRealSize();
}

// ---------------------------------------------------------------------------------------------
// 2. The model's window properties

bool SdlWindow::managed() const { return wayland_ || desktop_.windowManagerRuns(); }

void SdlWindow::windowChanged(Window&) {
  if (!window_ || followingDesktop_) return;
  const bool managed = this->managed();
  applyVisibility(managed);
  applyFrame(managed);
  followRealSize();
  repaintAll_ = true;  // the colour may have changed
}

// The closest frame the desktop can show for each border style, in BorderStyle order.
constexpr FrameHints kFrames[] = {
    {.decorated = false, .resizable = false, .minimizeBox = true, .maximizeBox = true, .tool = false},   // None
    {.decorated = true, .resizable = false, .minimizeBox = true, .maximizeBox = true, .tool = false},    // Single
    {.decorated = true, .resizable = true, .minimizeBox = true, .maximizeBox = true, .tool = false},     // Sizeable
    {.decorated = true, .resizable = false, .minimizeBox = false, .maximizeBox = false, .tool = false},  // Dialog
    {.decorated = true, .resizable = false, .minimizeBox = false, .maximizeBox = false, .tool = true},   // ToolWindow
    {.decorated = true, .resizable = true, .minimizeBox = false, .maximizeBox = false, .tool = true},    // SizeToolWin
};

void SdlWindow::applyFrame(bool managed) {
  FrameHints hints = kFrames[static_cast<int>(model_->borderStyle())];
  // Window managers maximize only windows they may resize, whatever frame the game chose.
  if (heldMaximized()) hints.resizable = hints.maximizeBox = true;
  if (hints != shownFrame_) frameChangedNs_ = monotonicNs();
  shownFrame_ = hints;
  // SDL waits for a shown window to map again after a border change, which an iconified one never does.
  const bool iconified = managed && shownState_ == WindowState::Minimized;
  if (!iconified) SDL_SetWindowBordered(window_, hints.decorated ? SDL_TRUE : SDL_FALSE);
  SDL_SetWindowResizable(window_, hints.resizable ? SDL_TRUE : SDL_FALSE);
  // SDL's border switch writes the Motif hints too: the full ones go after it.
  const bool typeChanged = desktop_.setFrame(window_, hints);
  const bool hidden = SDL_GetWindowFlags(window_) & SDL_WINDOW_HIDDEN;
  if (typeChanged && managed && !hidden && shownState_ != WindowState::Minimized) remap();
}

bool SdlWindow::heldMaximized() const {
  return shownState_ == WindowState::Maximized ||
         (shownState_ == WindowState::Minimized && beforeMinimize_ == WindowState::Maximized);
}

// A window manager forgets a withdrawn window's state and place, so both are asked for again.
// SDL sends a maximize request only when it believes the window is not maximized already.
void SdlWindow::remap() {
  const bool maximized = shownState_ == WindowState::Maximized;
  if (maximized) SDL_RestoreWindow(window_);
  hide(true);
  map();
  if (maximized) maximizeDue_ = true;
  else place(normalPlace());
}

void SdlWindow::applyVisibility(bool managed) {
  if (!model_->visible()) {
    hide(managed);
    return;
  }
  const bool hidden = SDL_GetWindowFlags(window_) & SDL_WINDOW_HIDDEN;
  if (hidden && model_->windowState() == WindowState::Minimized) return stayUnmapped();
  if (hidden) map();
  applyState(managed);
}

// A window that opens minimized (or is minimized while hidden) maps only once restored. Mapped as an
// icon from the start, it would take the keyboard focus when the game restores it: window managers
// activate an icon that its program maps (openbox does).
void SdlWindow::stayUnmapped() {
  if (shownState_ != WindowState::Minimized) beforeMinimize_ = shownState_;
  shownState_ = WindowState::Minimized;
}

// Shows the hidden window, its picture already in place. A window the player did not open takes no
// keyboard focus; SDL learns that it shows when the display says so.
void SdlWindow::map() {
  paintBeforeMap();
  if (focus_ == Focus::Takes || !desktop_.mapWithoutFocus(window_)) SDL_ShowWindow(window_);
  minimizedByDesktop_ = false;
  repaintAll_ = true;
}

// On X11 the picture becomes the window's background, which the server shows the moment the window
// maps. SDL's own surfaces (Wayland) show nothing before their first picture anyway.
void SdlWindow::paintBeforeMap() {
  if (!upload_) return;
  int w = 0, h = 0;
  SDL_GetWindowSize(window_, &w, &h);
  upload_->beginBackground(w, h);
  frame_.invalidate();
  show(frame_.update(*model_));
  upload_->endBackground();
  backgroundHeld_ = true;
  backgroundDropNs_ = -1;
}

// An iconified window is withdrawn through X11: SDL hides only windows it has seen mapped.
void SdlWindow::hide(bool managed) {
  if (std::exchange(minimizedByDesktop_, false)) desktop_.withdraw(window_);
  else SDL_HideWindow(window_);
  if (managed) desktop_.awaitUnframed(window_);
  dropBackground();
}

void SdlWindow::dropBackground() {
  if (backgroundHeld_) upload_->dropBackground();
  backgroundHeld_ = false;
}

void SdlWindow::applyState(bool managed) {
  const WindowState want = model_->windowState();
  if (want == shownState_) return;
  if (managed) askWindowManager(want);
  else placeYourself(want);
}

// The manager sizes and places the window; the model's client size follows what it grants.
void SdlWindow::askWindowManager(WindowState want) {
  if (shownState_ == WindowState::Minimized) SDL_RestoreWindow(window_);  // maps it again
  maximizeDue_ = false;
  switch (want) {
    case WindowState::Maximized:
      shownState_ = want;
      applyFrame(true);
      maximizeDue_ = true;  // asked before the next picture, once the frame has settled
      break;
    case WindowState::Normal:
      SDL_RestoreWindow(window_);  // out of a maximized state
      place(normalPlace());
      shownState_ = want;
      applyFrame(true);
      break;
    case WindowState::Minimized:
      beforeMinimize_ = shownState_;
      shownState_ = want;
      SDL_MinimizeWindow(window_);
      break;
  }
}

// A manager reads a window's new frame in its own time, and one asked to maximize the window before
// it has may size the window for the old frame (weston's does), or drop the request when the frame
// changes right after it (the intro maximizes first and takes the frame away next). So the ask
// waits until the handlers are done with the window and its frame has stood this long.
constexpr int64_t kFrameSettleNs = 150'000'000;

void SdlWindow::askMaximizeWhenDue() {
  if (maximizeDue_ && monotonicNs() >= frameChangedNs_ + kFrameSettleNs) {
    maximizeDue_ = false;
    askMaximize();
  }
}

void SdlWindow::askMaximize() {
  maximizeAskedNs_ = monotonicNs();
  SDL_GetWindowSize(window_, &sizeAsked_.x, &sizeAsked_.y);
  SDL_MaximizeWindow(window_);
}

// A manager that grants a maximize resizes the window at once. One that has not within this time
// will not (weston's, for X11 windows, only marks the window maximized): the game then sizes the
// window itself, as it does without a manager.
constexpr int64_t kMaximizeGrantNs = 500'000'000;

void SdlWindow::followUpMaximize() {
  if (maximizeAskedNs_ < 0 || monotonicNs() - maximizeAskedNs_ < kMaximizeGrantNs) return;
  maximizeAskedNs_ = -1;
  SDL_Point size{};
  SDL_GetWindowSize(window_, &size.x, &size.y);
  if (shownState_ == WindowState::Maximized && size.x == sizeAsked_.x && size.y == sizeAsked_.y) placeMaximized();
}

// With no window manager, SDL's maximize sets a flag and resizes nothing, and minimize does nothing:
// the place and size are set here, and a minimized state stays in the model.
void SdlWindow::placeYourself(WindowState want) {
  if (want == WindowState::Maximized) placeMaximized();
  else if (want == WindowState::Normal) place(normalPlace());
  shownState_ = want;
}

// The usable screen: the work area a window manager announces (_NET_WORKAREA), else the screen.
void SdlWindow::placeMaximized() {
  const SDL_Rect usable = usableBounds();
  place({usable.x, usable.y, usable.w, usable.h});
}

SdlWindow::Place SdlWindow::onDesktop(const Place& logical) const {
  const auto d = [this](int v) { return int(scale_.toDevice(v)); };
  return {d(logical.x), d(logical.y), d(logical.w), d(logical.h)};
}

// SDL places the client area, so the frame's place gets the frame's borders added.
void SdlWindow::place(const Place& p) {
  int top = 0, left = 0;
  SDL_GetWindowBordersSize(window_, &top, &left, nullptr, nullptr);
  SDL_SetWindowPosition(window_, p.x + left, p.y + top);
  SDL_SetWindowSize(window_, std::max(1, p.w), std::max(1, p.h));
}

// Once the game asks for the default position, the desktop picks the normal place: a window of
// three quarters of the screen, a little in from its corner.
SdlWindow::Place SdlWindow::normalPlace() const {
  if (model_->position() != Position::Default) return onDesktop(designed_);
  const SDL_Rect usable = usableBounds();
  constexpr int kInset = 24;
  return {usable.x + kInset, usable.y + kInset, usable.w * 3 / 4, usable.h * 3 / 4};
}

SDL_Rect SdlWindow::usableBounds() const {
  SDL_Rect usable{};
  SDL_GetDisplayUsableBounds(std::max(0, SDL_GetWindowDisplayIndex(window_)), &usable);
  return usable;
}

// Device pixels beyond the last whole logical pixel stay out of the model's client area.
void SdlWindow::followRealSize() {
  int w = 0, h = 0;
  SDL_GetWindowSize(window_, &w, &h);
  model_->setClientSize(int32_t(scale_.toLogical(w)), std::max(0, int32_t(scale_.toLogical(h)) - menuHeight_));
  repaintAll_ = true;
}

SDL_Point SdlWindow::maximizedClientArea() const {
  SDL_Rect usable{0, 0, 1, 1};
  SDL_GetDisplayUsableBounds(window_ ? std::max(0, SDL_GetWindowDisplayIndex(window_)) : 0, &usable);
  return {int(scale_.toLogical(usable.w)), std::max(0, int(scale_.toLogical(usable.h)) - menuHeight_)};
}

SDL_Point SdlWindow::clientPoint(int32_t x, int32_t y) const {
  return {int(scale_.toLogical(x)), int(scale_.toLogical(y)) - menuHeight_};
}

// With no window manager nobody else gives the keys to a window; a manager gives them on a click,
// and asking X for the focus of a window it has not framed yet is an X error.
void SdlWindow::takeKeys() {
  if (!managed()) SDL_SetWindowInputFocus(window_);
}

// ---------------------------------------------------------------------------------------------
// 3. What the desktop does

void SdlWindow::handle(const SDL_WindowEvent& e) {
  switch (e.event) {
    case SDL_WINDOWEVENT_EXPOSED:
      repaintAll_ = true;
      break;
    case SDL_WINDOWEVENT_SIZE_CHANGED:
      followRealSize();
      break;
    case SDL_WINDOWEVENT_ENTER:
      // Made when first needed: reading the cursor theme takes a millisecond of the first picture.
      if (!cursor_) cursor_ = SDL_CreateSystemCursor(model_->busyCursor ? SDL_SYSTEM_CURSOR_WAIT : SDL_SYSTEM_CURSOR_ARROW);
      SDL_SetCursor(cursor_);  // SDL has one cursor for all windows
      break;
    case SDL_WINDOWEVENT_MINIMIZED:
      if (!minimizedByDesktop_) paintBeforeMap();  // whoever maps it again sees its last picture
      minimizedByDesktop_ = true;
      if (shownState_ != WindowState::Minimized) {  // the player minimized it
        beforeMinimize_ = shownState_;
        tellModel(WindowState::Minimized);
      }
      break;
    case SDL_WINDOWEVENT_SHOWN:  // mapped again, also by the player: SDL then sends no restore
    case SDL_WINDOWEVENT_RESTORED:
      if (!minimizedByDesktop_) break;
      minimizedByDesktop_ = false;
      if (shownState_ == WindowState::Minimized) tellModel(beforeMinimize_);  // the player restored it
      followRealSize();
      break;
    default:
      break;
  }
}

void SdlWindow::tellModel(WindowState state) {
  shownState_ = state;
  followingDesktop_ = true;
  model_->setWindowState(state);
  followingDesktop_ = false;
}

// ---------------------------------------------------------------------------------------------
// 4. Showing the picture

// A window the desktop has iconified or hidden keeps no picture: it is painted afresh when it shows.
void SdlWindow::present() {
  if (!window_) return;
  askMaximizeWhenDue();
  followUpMaximize();
  if (!model_->visible() || minimizedByDesktop_ || (SDL_GetWindowFlags(window_) & SDL_WINDOW_HIDDEN)) {
    frame_.release();
    repaintAll_ = true;
    return;
  }
  keepBackgroundAWhile();
  if (!repaintAll_ && model_->version() == shownVersion_) return;
  shownVersion_ = model_->version();
  if (repaintAll_) frame_.invalidate();
  repaintAll_ = false;
  const std::vector<Rect> areas = frame_.update(*model_);
  if (!areas.empty()) show(areas);
}

// A window manager may frame, move and expose a window it has just mapped several times over (kwin
// does), and the game's drawing before the window is in its place is lost: the background stays for
// this long after the window first shows, then the server need keep no picture of it.
constexpr int64_t kBackgroundKeptNs = 1'000'000'000;

void SdlWindow::keepBackgroundAWhile() {
  if (!backgroundHeld_) return;
  const int64_t now = monotonicNs();
  if (backgroundDropNs_ < 0) backgroundDropNs_ = now + kBackgroundKeptNs;
  if (now >= backgroundDropNs_) dropBackground();
}

void SdlWindow::show(const std::vector<Rect>& areas) {
  surface_ = upload_ ? nullptr : SDL_GetWindowSurface(window_);
  if (!upload_ && !surface_)
    throw std::runtime_error("cannot show the window " + model_->caption + ": " + SDL_GetError());
  const Rect whole = frame_.whole();
  const Rect shown = scale_.toDevice(whole);
  int w = 0, h = 0;
  if (surface_) w = surface_->w, h = surface_->h;
  else SDL_GetWindowSize(window_, &w, &h);
  const Rect window{0, 0, w, h};
  const bool everything = areas.front() == whole;
  // A window larger than the picture (by less than a logical pixel, or for a moment while the
  // desktop resizes it) shows grey beyond it.
  if (everything)
    for (const Rect& beyond : {Rect{shown.w, 0, window.w - shown.w, window.h}, Rect{0, shown.h, shown.w, window.h - shown.h}})
      if (!beyond.empty()) fill(beyond, 0x808080);

  std::vector<SDL_Rect> sent;
  for (const Rect& area : areas) {
    const Rect d = scale_.toDevice(area).intersect(shown).intersect(window);
    if (d.empty()) continue;
    showArea(d);
    sent.push_back({int(d.x), int(d.y), int(d.w), int(d.h)});
  }
  if (upload_) upload_->flush();
  else if (everything) SDL_UpdateWindowSurface(window_);
  else if (!sent.empty()) SDL_UpdateWindowSurfaceRects(window_, sent.data(), int(sent.size()));
}

// Each strip goes out as soon as it is painted, so the window's pixels are never all held at once.
// On a high-density desktop a strip holds the logical pixels under a few rows of device pixels, and
// those rows, enlarged from it, go out from a second strip about as large as a plain one.
void SdlWindow::showArea(const Rect& device) {
  if (scale_.n == 1)
    return frame_.paintStrips(*model_, device, Frame::kStripPixels,
                              [this](const uint32_t* pixels, const Rect& part) { put(pixels, part); });
  std::vector<uint32_t> enlarged;
  frame_.paintStrips(*model_, logicalUnder(scale_, device), Frame::kStripPixels / (int64_t(scale_.n) * scale_.n),
                     [&](const uint32_t* pixels, const Rect& part) {
                       const Rect rows = scale_.toDevice(part).intersect(device);
                       enlarged.resize(size_t(rows.w * rows.h));
                       enlarge(pixels, size_t(part.w), scale_, rows, enlarged.data(), size_t(rows.w));
                       put(enlarged.data(), rows);
                     });
}

void SdlWindow::put(const uint32_t* pixels, const Rect& d) {
  if (upload_) return upload_->put(pixels, d);
  auto* target = static_cast<uint8_t*>(surface_->pixels) + d.y * surface_->pitch + d.x * surface_->format->BytesPerPixel;
  SDL_ConvertPixels(int(d.w), int(d.h), SDL_PIXELFORMAT_ARGB8888, pixels, int(d.w * int64_t(sizeof(uint32_t))),
                    surface_->format->format, target, surface_->pitch);
}

void SdlWindow::fill(const Rect& d, uint32_t pixel) {
  if (upload_) return upload_->fill(d, pixel);
  const SDL_Rect r{int(d.x), int(d.y), int(d.w), int(d.h)};
  SDL_FillRect(surface_, &r, SDL_MapRGB(surface_->format, uint8_t(pixel >> 16), uint8_t(pixel >> 8), uint8_t(pixel)));
}

}  // namespace skid
