// Whether the Wayland compositor the environment names can take the game. SDL 2.26 sets up the
// pointer of the compositor's first seat (the keyboard and pointer a player uses) without checking
// that there is one, and crashes in SDL_Init on a compositor without a seat (Wayland_InitMouse
// writes through the missing seat). The game asks the compositor first, through the same
// libwayland-client that SDL loads, taken at run time as SDL takes it.
#pragma once
#include <string>

namespace skid {

// "" when the compositor at WAYLAND_DISPLAY answers and offers a seat; otherwise why the game
// cannot play there. Nothing is printed: libwayland-client is asked only what it answers quietly.
std::string waylandSeatProblem();

}  // namespace skid
