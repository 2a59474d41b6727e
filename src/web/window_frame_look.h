// The frame the classic desktop draws around a window in the browser: the raised window edge, the
// navy caption bar with the window's caption, and the close box. Sizes follow classicFrame(), the
// frame a stored outer size holds.
#pragma once
#include "paint/canvas.h"

namespace skid {

class Window;

// Paints the frame of `w` standing at `outer` (frame included), and nothing inside it: the window's
// picture goes there afterwards.
void paintWindowFrame(const Canvas& c, const Window& w, const Rect& outer);

// Where the close box lies in a frame at `outer`; empty for a window without a caption bar.
Rect closeBox(const Window& w, const Rect& outer);

}  // namespace skid
