/*
 * Places the window's automatic scroll bars just beyond the client area: the horizontal one below
 * it, the vertical one to its right.
 */
#include "paint/window_scroll_bars.h"

#include "app/window.h"

namespace skid {

WindowScrollBars windowScrollBars(const Window& window) {
  WindowScrollBars bars;
  const int64_t w = window.clientWidth(), h = window.clientHeight();
  const ScrollAxis& horz = window.horzScrollBar();
  const ScrollAxis& vert = window.vertScrollBar();
  if (horz.visible) bars.horz = autoScrollBarGeometry(horz, {0, h, w, kScrollBarThickness}, false);
  if (vert.visible) bars.vert = autoScrollBarGeometry(vert, {w, 0, kScrollBarThickness, h}, true);
  // The corner square fills the gap where both bars meet.
  if (horz.visible && vert.visible) bars.corner = {w, h, kScrollBarThickness, kScrollBarThickness};
  return bars;
}

}  // namespace skid
