// Layer desktop/: the desktop front end: SDL windows on X11 and Wayland, the real-time loop, the
// desktop's scale and the two programs' mains. It may include input/, paint/ and every layer below;
// never web/ or sim/.
//
// The game on the desktop, in real time.
#pragma once
#include <optional>
#include <span>
#include <string>

#include "app/form1.h"

namespace skid {

struct GameOptions {
  std::string record;  // the session is recorded into this file ("" for none)
  std::string replay;  // this recording is played back in the window first ("" for none)
};

// Opens the windows and runs the game until the main window closes; returns the exit code.
// `iconHandlers` are the icon cycle's handlers for the full program, empty for the plain one.
int runGame(std::span<const Form1HandlerEntry> iconHandlers, const GameOptions& options = {});

// The programs' command line: [--record FILE] [--replay FILE]. Prints the usage and returns an exit
// code when the game should not start (-h, or a bad command line).
std::optional<int> readCommandLine(int argc, char** argv, GameOptions& options);

}  // namespace skid
