// The painter: a pure function from a window of the model to its pixels (menu bar and client area).
// The real window and the script runner's screenshots both use it.
#pragma once
#include "app/pixmap.h"

namespace skid {

class Window;

Pixmap paintWindow(const Window& window);

}  // namespace skid
