// A window's picture kept from one frame to the next. Each update repaints only where controls
// changed since the last one (moved, shown, hidden, restyled) and says where, so the host sends
// only those areas to the screen. A change of the window itself repaints everything. The picture
// is the window's one copy of its pixels (a window of the whole screen holds 4 bytes a pixel).
#pragma once
#include <cstdint>
#include <vector>

#include "files/pixmap.h"
#include "paint/canvas.h"

namespace skid {

class Control;
class Window;

class Frame {
 public:
  // Brings the picture up to date; returns the areas repainted, in picture pixels (menu bar
  // included), none when nothing on screen changed.
  std::vector<Rect> update(const Window& window);
  // The next update repaints everything (the window was exposed or resized).
  void invalidate() { valid_ = false; }
  // Frees the picture (the window is hidden); the next update paints it whole.
  void release();
  const Pixmap& picture() const { return picture_; }

 private:
  struct Drawn {
    const Control* control;
    Rect shown;  // what of the client area it paints
    uint64_t look;
  };

  void paintWhole(const Window& window);

  Pixmap picture_;
  std::vector<Drawn> drawn_;  // sorted by control
  uint64_t windowLook_ = 0;
  bool valid_ = false;
};

}  // namespace skid
