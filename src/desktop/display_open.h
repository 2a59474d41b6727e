// Opening the player's display. The game picks SDL's video driver from the desktop the environment
// names instead of letting SDL try each driver in turn: SDL 2.26 falls back to a driver that shows
// nothing (and the game would run unseen for ever), prints libwayland's complaints about a Wayland
// it was never asked for before the game can say anything, and crashes on a compositor without a seat.
#pragma once
#include <string>

namespace skid {

// Starts SDL's video on X11 when DISPLAY is set, then on Wayland when WAYLAND_DISPLAY is set
// (X11 first: XWayland keeps the game's own placing); SDL_VIDEODRIVER, when set, names the drivers
// to try instead, in its order. Returns "" once video runs; otherwise why no display opened, for the
// player, with SDL's video not running.
std::string openDisplay();

}  // namespace skid
