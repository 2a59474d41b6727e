// A window's picture kept from one frame to the next. Each update repaints only where controls
// changed since the last one (moved, shown, hidden, restyled) and says where, so the host sends
// only those areas to the screen. A change of the window itself repaints everything. The picture
// is the window's one copy of its pixels (a window of the whole screen holds 4 bytes a pixel).
//
// An update walks the window's controls once, for where each stands now. Whether a control's look
// changed it learns from the mark the control keeps (Control::changed()) without reading its
// properties, so a frame costs little beyond the pixels it repaints. A frame serves one window.
#pragma once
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
  // Brings the picture up to date; returns the areas repainted, in picture pixels (menu bar
  // included), none when nothing on screen changed.
  std::vector<Rect> update(const Window& window);
  // The next update repaints everything (the window was exposed or resized).
  void invalidate() { valid_ = false; }
  // Frees the picture (the window is hidden); the next update paints it whole.
  void release();
  const Pixmap& picture() const { return picture_; }

 private:
  // Where a control stood when last placed, under its form index.
  struct Kept {
    Placed placed;
    uint64_t update = 0;  // which update placed it: in the last picture when it was the one before
  };
  // What of the window itself the picture shows, beyond its controls.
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
  void paintWhole(const Window& window);

  Pixmap picture_;
  std::vector<Placed> scene_, lastScene_;
  std::vector<Kept> kept_;
  LabelSizes labels_;
  uint64_t updates_ = 0;
  uint64_t seenChanges_ = 0;  // the window's Window::controlChanges() the picture shows
  WindowLook look_;
  bool valid_ = false;
};

}  // namespace skid
