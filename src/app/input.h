// The player's input, routed into the model the same way for the real window and the script
// runner: one hit test, one click path, one shortcut path.
#pragma once
#include <cstdint>
#include <string>

namespace skid {

class App;
class Control;
class Window;

// The control at pixel (x, y) of the window's whole layout, wherever the view stands: windowed
// controls above sprites and labels of the same parent, later above earlier, children clipped to
// their parent; null for none.
Control* controlAt(const Window& window, int32_t x, int32_t y);

// The control the player reaches at client pixel (x, y) of what the window shows; null for none.
Control* hitTest(const Window& window, int32_t x, int32_t y);

// Why a click in the middle of `c` would not reach it ("" when it would).
std::string unreachableReason(const Window& window, const Control& c);

// The player clicks `c`: it takes the focus when its kind can (see tab_order.h), then a button runs
// its OnClick, a check box flips, a radio button checks. Disabled controls ignore it.
void clickControl(App& app, Control& c);

// A key-down in `window` (key code plus modifier flags). The menu shortcuts come first and consume
// their key even when their item is disabled; then Tab, Space, Return and a radio group's arrows
// act on the focus (see focus.h); any other key goes to the focused control.
// Returns whether a shortcut took the key.
bool keyDown(App& app, Window& window, int32_t keyWithFlags);

// Text typed into the focused text field or memo.
void typeText(Window& window, const std::string& text);

}  // namespace skid
