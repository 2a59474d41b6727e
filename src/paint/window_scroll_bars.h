// Where a window's automatic scroll bars lie, in client pixels (below the menu bar): along the
// bottom and the right edge of what the host gives the window, with a blank square between them.
#pragma once
#include <optional>

#include "paint/canvas.h"
#include "paint/range_geometry.h"

namespace skid {

class Window;

struct WindowScrollBars {
  std::optional<ScrollBarGeometry> horz, vert;
  Rect corner;  // empty unless both bars show
};

WindowScrollBars windowScrollBars(const Window& window);

}  // namespace skid
