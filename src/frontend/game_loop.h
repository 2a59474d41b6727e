// The game on the desktop, in real time.
#pragma once
#include <span>

#include "app/form1.h"

namespace skid {

// Opens the windows and runs the game until the main window closes; returns the exit code.
// `iconHandlers` are the icon cycle's handlers for the full program, empty for the plain one.
int runGame(std::span<const Form1HandlerEntry> iconHandlers);

}  // namespace skid
