// Placeholder until the real painter lands: the client area in the window's colour.
#include "frontend/painter.h"

#include <algorithm>

#include "app/window.h"

namespace skid {

Pixmap paintWindow(const Window& window) {
  const Color c = window.color();
  const uint32_t argb = 0xFF000000u | ((c & 0xFF) << 16) | (c & 0xFF00) | ((c >> 16) & 0xFF);
  return Pixmap(std::max(1, window.clientWidth()), std::max(1, window.clientHeight()), argb);
}

}  // namespace skid
