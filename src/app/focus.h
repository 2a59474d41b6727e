// The keyboard focus: Tab and Shift+Tab walk the controls the player can see and reach (see
// tab_order.h), Space and Return press the focused button, the arrow keys move the check within a
// radio group. Nothing has the focus until the player's first Tab or click.
#pragma once
#include <cstdint>

#include "app/tab_order.h"

namespace skid {

class App;
class Window;

// Whether the arrow keys belong to the focused control (a text field, the memo, a track bar, a scroll
// bar or a radio button) rather than driving the car. A focus left on a control that has since been
// hidden, covered or disabled keeps none.
bool focusTakesArrows(const Window& window);

// Tab, Shift+Tab, Space, Return and, on a radio button, the arrow keys as they act on the focus;
// whether the key was one of them and was used. Keys it leaves go on to the focused control.
// A control the keys bring the focus to scrolls into view, and a text field's text is selected.
bool focusKey(App& app, Window& window, int32_t keyWithFlags);

}  // namespace skid
