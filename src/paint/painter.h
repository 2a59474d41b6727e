// Layer paint/: the painter that both front ends and the script runner share, with its canvas, fonts,
// looks and geometry. It may include playfield/, app/, timing/ and files/; never a window, X11 or
// the browser.
//
// The painter: a pure function from a window of the model to its pixels (menu bar and client area).
// The real window and the script runner's screenshots both use it.
#pragma once
#include <cstdint>

#include "files/pixmap.h"
#include "paint/canvas.h"

namespace skid {

class Window;
struct Placed;

Pixmap paintWindow(const Window& window);

// Paints `area` of a window's picture (picture pixels: the menu bar's top-left is (0, 0)) and leaves
// the rest of `picture` as it was. `picture` has the size paintWindow() would give it.
void paintArea(const Window& window, Pixmap& picture, const Rect& area);

// The height of the menu bar above the client area; 0 for a window without a menu.
int menuBarHeight(const Window& window);

// Digests of everything the painting reads: of the window itself (size, colour, focus, menu bar)
// and of one control where it stands. Equal digests mean equal pixels (barring a hash collision).
uint64_t windowLook(const Window& window);
uint64_t controlLook(const Placed& placed);

}  // namespace skid
