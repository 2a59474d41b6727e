// Which controls the keyboard focus can reach and the order Tab walks them in.
#pragma once
#include <vector>

#include "app/control.h"

namespace skid {

class Window;

// The kinds of control that take the focus: buttons, boxes, text fields, the memo and the bars.
bool takesFocus(Kind kind);

// Whether the player could give `c` the focus now: a button, box, field or bar, enabled, and what
// the player would hit at its middle. The layout's own coordinates, not the view's: scrolling the
// window must not change what Tab reaches.
bool focusable(const Window& window, const Control& c);

// The controls Tab visits, in its order: the panels first, the one in front first (a panel laid
// over the menu takes the keys before what it covers), then the controls on the window itself.
// Within each, top to bottom, then left to right, as the player sees them; the controls of an inner
// panel come together, at the inner panel's place. A radio group is one stop: its checked button,
// or its first one while none is checked.
std::vector<Control*> tabOrder(const Window& window);

// Whether `a` and `b` make one Tab stop: the same control, or two radio buttons of one group.
bool oneStop(const Control& a, const Control& b);

// The radio buttons of `radio`'s group that the focus can reach, top to bottom, then left to right.
std::vector<Control*> radioGroup(const Window& window, const Control& radio);

}  // namespace skid
