// Which controls of a window show, in drawing order: the walk the painter follows. Within one
// parent, sprites and labels come first and windowed controls after them, each layer in form order;
// a control's children follow it, clipped to it. Hidden controls and their children are left out,
// and so is a control that a later windowed sibling covers completely.
#pragma once
#include <vector>

#include "app/types.h"
#include "paint/canvas.h"
#include "paint/label_sizes.h"

namespace skid {

class Control;
class Window;

struct Placed {
  const Control* control;
  Rect bounds;       // in client pixels, as scrolled; for a label, the text it shows (labels size themselves)
  Rect clip;         // what the control may paint: its parent's inside, within the client area
  Rect shown;        // what it paints: its bounds within the clip
  Color background;  // the colour of what it stands on (its parent's or the window's)
};

// Replaces `scene` with the window's visible controls, its labels sized by `labels`; the scene's room
// is kept for the next frame's.
void visibleControls(const Window& window, LabelSizes& labels, std::vector<Placed>& scene);

}  // namespace skid
