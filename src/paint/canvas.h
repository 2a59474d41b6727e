// Drawing into a picture, always clipped: rectangles, bevels, pixel art, pictures and text.
#pragma once
#include <algorithm>
#include <cstdint>
#include <string_view>

#include "app/types.h"
#include "files/pixmap.h"

namespace skid {

namespace fonts {
struct TextMask;
}

// A rectangle in client pixels. 64-bit, so that far-off controls (Left near 2^31 plus their
// parents' offsets) never overflow.
struct Rect {
  int64_t x = 0, y = 0, w = 0, h = 0;

  int64_t right() const { return x + w; }
  int64_t bottom() const { return y + h; }
  bool empty() const { return w <= 0 || h <= 0; }
  Rect intersect(const Rect& o) const {
    const int64_t l = std::max(x, o.x), t = std::max(y, o.y);
    const int64_t r = std::min(right(), o.right()), b = std::min(bottom(), o.bottom());
    return {l, t, std::max<int64_t>(0, r - l), std::max<int64_t>(0, b - t)};
  }
  bool overlaps(const Rect& o) const {
    return !empty() && !o.empty() && x < o.right() && o.x < right() && y < o.bottom() && o.y < bottom();
  }
  bool contains(const Rect& o) const {
    return o.x >= x && o.y >= y && o.right() <= right() && o.bottom() <= bottom();
  }
  // The smallest rectangle around both.
  Rect around(const Rect& o) const {
    const int64_t l = std::min(x, o.x), t = std::min(y, o.y);
    return {l, t, std::max(right(), o.right()) - l, std::max(bottom(), o.bottom()) - t};
  }
  Rect inset(int64_t d) const { return {x + d, y + d, w - 2 * d, h - 2 * d}; }
  bool operator==(const Rect&) const = default;
};

// A game colour (0x00BBGGRR) as a pixel (0xAARRGGBB). "No colour" shows as the desktop's grey.
uint32_t pixelOf(Color c);

// The desktop's shades, named by one letter in bevel strings and pixel art:
// W highlight, L light, F face, G shadow, K dark shadow, B black, N navy, any other: transparent.
uint32_t shade(char letter);

// Drawing never changes the canvas itself, only the picture it draws into.
class Canvas {
 public:
  // Draws into `target`, whose pixel (originX, originY) is the canvas's (0, 0): a canvas may stand
  // for a window's client area below its menu bar, or for a window of which the target holds only a
  // strip or on which it is only a part of the screen.
  Canvas(Pixmap& target, int64_t originX = 0, int64_t originY = 0);

  // The same canvas with its clip limited to `r` as well.
  Canvas within(const Rect& r) const;
  const Rect& clip() const { return clip_; }

  void fill(const Rect& r, uint32_t pixel) const;
  // A frame of rings from the outside in, two shade letters each: top-left edges, bottom-right
  // edges ("WG": a raised one-pixel bevel; "WKLG": a button; "GWKL": a sunken field).
  void bevel(const Rect& r, std::string_view rings) const;
  // Rows of shade letters with their top-left corner at (x, y); with an `ink`, every drawn pixel
  // takes that one shade instead (a greyed check mark).
  void art(const char* const* rows, int count, int64_t x, int64_t y, char ink = 0) const;
  // A two-colour checkerboard, as the track of a scroll bar.
  void checker(const Rect& r, uint32_t a, uint32_t b) const;
  // A picture at natural size; alpha 0 shows what lies beneath, partial alpha blends.
  void picture(const Pixmap& p, int64_t x, int64_t y) const;
  // A line of text in `pixel`'s colour with its top-left corner at (x, y).
  void text(const fonts::TextMask& m, int64_t x, int64_t y, uint32_t pixel) const;

 private:
  uint32_t* at(int64_t x, int64_t y) const {
    return target_->pixels.data() + (y + originY_) * target_->width + (x + originX_);
  }

  Pixmap* target_;
  int64_t originX_, originY_;
  Rect clip_;
};

}  // namespace skid
