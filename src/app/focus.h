// The keyboard focus: Tab and Shift+Tab walk the controls the player can see and reach, Space and
// Return press the focused button.
#pragma once
#include <cstdint>
#include <vector>

namespace skid {

class App;
class Control;
class Window;

// The controls Tab visits, in its order: the panels in front first (a panel laid over the menu
// takes the keys before what it covers), form order within each.
std::vector<Control*> tabOrder(const Window& window);

// Tab, Shift+Tab, Space and Return as they act on the focus; whether the key was one of them and
// was used. Keys it leaves go on to the focused control.
bool focusKey(App& app, Window& window, int32_t keyWithFlags);

}  // namespace skid
