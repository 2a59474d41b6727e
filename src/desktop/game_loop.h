// Layer desktop/: the desktop front end: SDL windows on X11, the real-time loop, the desktop's scale
// and the two programs' mains. It may include input/, paint/ and every layer below; never web/ or sim/.
//
// The game on the desktop, in real time.
#pragma once
#include <span>

#include "app/form1.h"

namespace skid {

// Opens the windows and runs the game until the main window closes; returns the exit code.
// `iconHandlers` are the icon cycle's handlers for the full program, empty for the plain one.
int runGame(std::span<const Form1HandlerEntry> iconHandlers);

}  // namespace skid
