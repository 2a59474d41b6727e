// A frame's window as a screen shows it: the screen keeps every pixel it was sent, as the X server
// keeps a window's, and gets only the areas each update finds, painted a strip at a time. Where an
// update misses a change, the screen keeps stale pixels; where it sends no pixels at all, the screen
// shows the colour it started with, which no painted pixel has.
#pragma once
#include <cstdint>
#include <vector>

#include "app/window.h"
#include "files/pixmap.h"
#include "paint/frame.h"

namespace skid {

struct FrameScreen {
  static constexpr uint32_t kUnpainted = 0x00ABCDEFu;  // no painted pixel is transparent

  Frame frame;
  Pixmap screen;
  int64_t stripPixels = Frame::kStripPixels;

  std::vector<Rect> show(const Window& window) {
    const std::vector<Rect> areas = frame.update(window);
    const Rect& whole = frame.whole();
    if (screen.width != whole.w || screen.height != whole.h) screen = Pixmap(int(whole.w), int(whole.h), kUnpainted);
    for (const Rect& area : areas)
      frame.paintStrips(window, area, stripPixels, [&](const uint32_t* pixels, const Rect& part) {
        for (int64_t y = 0; y < part.h; ++y)
          for (int64_t x = 0; x < part.w; ++x) screen.at(int(part.x + x), int(part.y + y)) = pixels[y * part.w + x];
      });
    return areas;
  }
};

}  // namespace skid
