// Showing a window's picture on an X11 desktop straight from the game's own memory. SDL's window
// surface would keep a second copy of every window, as large as the window, in X shared memory, and
// SDL 2.26 cannot free it while the window lives; sent this way, the game holds none of a window's
// pixels beyond the strip being sent. Strips go through a small ring of shared memory where the
// server allows (x11_shm_ring.h), else over the connection.
#pragma once
#include <SDL.h>

#include <cstddef>
#include <cstdint>
#include <memory>

#include "desktop/x11_shm_ring.h"
#include "paint/canvas.h"

struct _XDisplay;  // Xlib's Display
struct _XGC;       // Xlib's graphics context

namespace skid {

class X11PictureUpload {
 public:
  // None when `window` is not an X11 window whose pixels the server keeps as 8-bit red, green and
  // blue in 32 bits, the game's own 0xAARRGGBB (alpha aside): SDL's window surface converts then.
  static std::unique_ptr<X11PictureUpload> of(SDL_Window* window);
  ~X11PictureUpload();
  X11PictureUpload(const X11PictureUpload&) = delete;
  X11PictureUpload& operator=(const X11PictureUpload&) = delete;

  // Sends `area` of the window (device pixels) from `pixels`, its rows one after another. The
  // pixels may be reused as soon as this returns.
  void put(const uint32_t* pixels, const Rect& area) const;
  void fill(const Rect& area, uint32_t pixel) const;
  // Hands what was sent to the server, without waiting for it.
  void flush() const;

  // From here to endBackground, put and fill draw a picture of `w` x `h` device pixels that then
  // becomes the window's background: the X server shows it the moment the window maps, before the
  // game can draw anything, so that no window ever shows unpainted.
  void beginBackground(int64_t w, int64_t h);
  void endBackground();
  // Once the window shows its own drawing: no background, whose picture the server would keep.
  void dropBackground() const;

 private:
  X11PictureUpload(_XDisplay* display, unsigned long window, _XGC* gc)
      : display_(display), window_(window), gc_(gc), target_(window) {}

  void send(const uint32_t* pixels, const Rect& area) const;  // rows one after another
  X11ShmRing* ring() const;

  _XDisplay* display_;
  unsigned long window_;
  _XGC* gc_;
  unsigned long target_;  // where put and fill draw: the window, or its background being made
  // Attached when the first small area of the window itself comes, after its first picture (its
  // background), which attaching would delay by three round trips to the server.
  mutable bool ringTried_ = false;
  mutable std::unique_ptr<X11ShmRing> ring_;
};

}  // namespace skid
