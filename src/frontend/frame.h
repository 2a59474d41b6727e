// A window's picture kept from one frame to the next. Each update repaints only where controls
// changed since the last one (moved, shown, hidden, restyled) and says where, so the host sends
// only those areas to the screen. A change of the window itself repaints everything.
#pragma once
#include <cstdint>
#include <vector>

#include "app/pixmap.h"
#include "frontend/canvas.h"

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
  const Pixmap& picture() const { return picture_; }

 private:
  struct Drawn {
    const Control* control;
    Rect shown;  // what of the client area it paints
    uint64_t look;
  };

  Pixmap picture_;
  std::vector<Drawn> drawn_;  // sorted by control
  uint64_t windowLook_ = 0;
  bool valid_ = false;
};

}  // namespace skid
