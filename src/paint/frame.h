// What of a window to paint from one frame to the next. Each update finds only where controls
// changed since the last one (moved, shown, hidden, restyled), so the host paints and sends only
// those areas to the screen. A change of the window itself repaints everything. The frame keeps no
// picture of the window: the screen keeps the pixels it was sent, and an area is painted wholly
// from the controls whenever it changes, a strip at a time into a buffer far smaller than the
// window (a picture of the whole screen would take 4 bytes a pixel).
//
// An update walks the window's controls once, for where each stands now. Whether a control's look
// changed it learns from the mark the control keeps (Control::changed()) without reading its
// properties, so a frame costs little beyond the pixels it repaints. A frame serves one window.
#pragma once
#include <algorithm>
#include <cstdint>
#include <vector>

#include "files/pixmap.h"
#include "paint/canvas.h"
#include "paint/label_sizes.h"
#include "paint/scene.h"

namespace skid {

class Control;
class MenuItem;
class Window;

class Frame {
 public:
  // A strip holds the rows that fit into this many pixels: a buffer below glibc's threshold for a
  // mapping of its own (128 KiB), which therefore costs no system calls.
  static constexpr int64_t kStripPixels = 16 * 1024;

  // Finds what changed since the last update; returns the areas to paint, in picture pixels (menu
  // bar included), none when nothing on screen changed.
  std::vector<Rect> update(const Window& window);
  // The next update repaints everything (the window was exposed or resized).
  void invalidate() { valid_ = false; }
  // Forgets where the controls stood (the window is hidden); the next update paints it whole.
  void release();
  // The whole picture as of the last update: menu bar and client area.
  const Rect& whole() const { return whole_; }

  // Paints `area` of the window's picture as the last update found it into `target`, whose pixel
  // (x, y) shows the picture's top-left corner (paintArea()).
  void paint(const Window& window, const Rect& area, Pixmap& target, int64_t x, int64_t y) const;
  // Paints `area` a strip of whole rows at a time, at most `stripPixels` pixels each, into one
  // buffer, and hands each strip to `send(pixels, part)`: the rows of `part` one after another.
  template <class Send>
  void paintStrips(const Window& window, const Rect& area, int64_t stripPixels, Send&& send) const {
    if (area.empty()) return;
    const int64_t rows = std::max<int64_t>(1, stripPixels / area.w);
    Pixmap strip(int(area.w), int(std::min(rows, area.h)));
    for (int64_t y = area.y; y < area.bottom(); y += rows) {
      const Rect part{area.x, y, area.w, std::min(rows, area.bottom() - y)};
      paint(window, part, strip, -part.x, -part.y);
      send(static_cast<const uint32_t*>(strip.pixels.data()), part);
    }
  }

 private:
  // Where a control stood when last placed, under its form index.
  struct Kept {
    Placed placed;
    uint64_t update = 0;  // which update placed it: on the screen when it was the one before
  };
  // What of the window itself shows, beyond its controls.
  struct WindowLook {
    int32_t areaWidth = 0, areaHeight = 0;
    bool horzBar = false, vertBar = false;
    int32_t horzRange = 0, vertRange = 0, horzPosition = 0, vertPosition = 0;
    Color color = 0;
    const Control* focus = nullptr;
    const MenuItem* menu = nullptr;
    bool operator==(const WindowLook&) const = default;
  };

  static WindowLook lookOf(const Window& window);
  bool menuBarChanged(const Window& window) const;
  std::vector<Rect> differences(const Window& window);

  Rect whole_;
  std::vector<Placed> scene_, lastScene_;
  std::vector<Kept> kept_;
  LabelSizes labels_;
  uint64_t updates_ = 0;
  uint64_t seenChanges_ = 0;  // the window's Window::controlChanges() the screen shows
  WindowLook look_;
  bool valid_ = false;
};

}  // namespace skid
