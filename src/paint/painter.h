// Layer paint/: the painter that both front ends and the script runner share, with its canvas, fonts,
// looks and geometry. It may include playfield/, app/, timing/ and files/; never a window, X11 or
// the browser.
//
// The painter: a pure function from a window of the model to its pixels (menu bar and client area).
// The real window and the script runner's screenshots both use it.
#pragma once
#include <vector>

#include "files/pixmap.h"
#include "paint/canvas.h"
#include "paint/scene.h"

namespace skid {

class Window;

Pixmap paintWindow(const Window& window);

// Paints `area` of a window's picture (picture pixels: the menu bar's top-left is (0, 0), and the
// area lies within the size paintWindow() would give the picture) into `target`, whose pixel (x, y)
// shows the picture's top-left corner, and leaves the rest of `target` as it was: the target may
// hold the whole picture, a strip of it, or a screen the window stands on. `scene` is the window's
// visibleControls() as they stand.
void paintArea(const Window& window, const std::vector<Placed>& scene, const Rect& area, Pixmap& target, int64_t x,
               int64_t y);

// The height of the menu bar above the client area; 0 for a window without a menu.
int menuBarHeight(const Window& window);

}  // namespace skid
