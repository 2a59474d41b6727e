/*
 * Sends a window's pixels from the game's memory to the X server, either straight to the window or
 * into a pixmap that later becomes its background. of() accepts only X11 windows whose visual
 * stores 24-bit red, green and blue in 32-bit pixels, and it makes the graphics context that every
 * drawing call uses. put() sends small areas of the window itself through the shared-memory ring,
 * which it attaches on first use, and sends everything else as a plain image request.
 * beginBackground(), then put() and fill(), then endBackground() redirect drawing through target_
 * and back to the window.
 */
#include "desktop/x11_picture_upload.h"

#include <SDL_syswm.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <algorithm>
#include <utility>

#include "desktop/x11_xrgb_image.h"

namespace skid {

namespace {

// The server must store 24-bit depth in whole 32-bit pixels, the layout the game's pixels already
// have.
constexpr int kDepth = 24, kBitsPerPixel = 32;

// Whether the server stores the window's pixels as the game does: xRGB in 32 bits.
bool sameLayout(Display* d, ::Window w) {
  XWindowAttributes a{};
  if (!XGetWindowAttributes(d, w, &a) || a.depth != kDepth || !a.visual) return false;
  // For example, red must sit in bits 16 to 23, as it does in 0xAARRGGBB.
  if (a.visual->red_mask != 0xff0000 || a.visual->green_mask != 0xff00 || a.visual->blue_mask != 0xff) return false;
  int count = 0;
  XPixmapFormatValues* formats = XListPixmapFormats(d, &count);
  bool found = false;
  // A 24-bit depth stored in 24 bits a pixel does not qualify: only a format with 32 bits a pixel
  // sets found. With no formats, count stays 0 and the loop never runs.
  for (int i = 0; i < count && !found; ++i) found = formats[i].depth == kDepth && formats[i].bits_per_pixel == kBitsPerPixel;
  if (formats) XFree(formats);
  return found;
}

}  // namespace

std::unique_ptr<X11PictureUpload> X11PictureUpload::of(SDL_Window* window) {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (!window || !SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return nullptr;
  Display* d = info.info.x11.display;
  const ::Window w = info.info.x11.window;
  if (!sameLayout(d, w)) return nullptr;
  return std::unique_ptr<X11PictureUpload>(new X11PictureUpload(d, w, XCreateGC(d, w, 0, nullptr)));
}

X11PictureUpload::~X11PictureUpload() { XFreeGC(display_, gc_); }

X11ShmRing* X11PictureUpload::ring() const {
  // std::exchange returns the old flag, so only the first call attaches. If that attach fails,
  // ring_ stays null and is never tried again.
  if (!std::exchange(ringTried_, true)) ring_ = X11ShmRing::attach(display_);
  return ring_.get();
}

void X11PictureUpload::put(const uint32_t* pixels, const Rect& area) const {
  // A background goes over the connection: attaching the ring would delay the window's first picture.
  if (target_ == window_ && area.w * area.h <= X11ShmRing::kLargestPicture)
    if (X11ShmRing* shared = ring()) return shared->put(target_, gc_, pixels, area);
  send(pixels, area);
}

// Xlib splits what exceeds one request.
void X11PictureUpload::send(const uint32_t* pixels, const Rect& area) const {
  XImage image = xrgbImage(pixels, area.w, area.h);
  // XInitImage sets up Xlib's per-image functions. If it fails, the area is dropped without a
  // word.
  if (!XInitImage(&image)) return;
  XPutImage(display_, target_, gc_, &image, 0, 0, int(area.x), int(area.y), unsigned(area.w), unsigned(area.h));
}

void X11PictureUpload::fill(const Rect& area, uint32_t pixel) const {
  // Only the low 24 bits reach the server, so 0x80FF0000 becomes 0xFF0000.
  XSetForeground(display_, gc_, pixel & 0xffffff);
  XFillRectangle(display_, target_, gc_, int(area.x), int(area.y), unsigned(area.w), unsigned(area.h));
}

void X11PictureUpload::flush() const { XFlush(display_); }

void X11PictureUpload::beginBackground(int64_t w, int64_t h) {
  // X refuses a pixmap with a zero side, so a width of 0 becomes 1.
  const auto side = [](int64_t v) { return unsigned(std::max<int64_t>(1, v)); };
  target_ = XCreatePixmap(display_, window_, side(w), side(h), kDepth);
}

// The server keeps the picture as long as it is the background: the pixmap's own name can go.
void X11PictureUpload::endBackground() {
  // Without a matching beginBackground, this returns at once.
  if (target_ == window_) return;
  XSetWindowBackgroundPixmap(display_, window_, target_);
  XFreePixmap(display_, target_);
  target_ = window_;
  XFlush(display_);
}

void X11PictureUpload::dropBackground() const {
  XSetWindowBackgroundPixmap(display_, window_, None);
  XFlush(display_);
}

}  // namespace skid
