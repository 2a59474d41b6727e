// The player's key-downs, from the keyboard or a pad, as both front ends and the script runner hand
// them to the model. Keyboards without Insert drive with the arrows: Right is Insert, Ctrl+Right
// Ctrl+Insert and Left Delete, so the model still sees only its own shortcuts, unless the focused
// control takes the arrow keys itself (a text field, the memo, a track bar, a scroll bar or a radio
// group).
#pragma once
#include <cstdint>

namespace skid {

class App;
class Window;

// The key the model is given for `keyWithFlags` (a key code plus modifier flags) pressed in `window`.
int32_t drivingKeyOf(const Window& window, int32_t keyWithFlags);

// One key-down: the shortcuts first, then the focus, then the focused track bar or scroll bar.
// Returns whether a shortcut took the key (the key then types nothing).
bool playerKey(App& app, Window& window, int32_t keyWithFlags);

}  // namespace skid
