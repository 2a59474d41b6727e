// Layer screens/: the handlers of the main menu, codes, options, intro, scaling window and icon cycle.
// It may include sound/, playfield/, app/, timing/ and files/.
//
// The jet's icon cycle of the full program.
#pragma once
#include <span>

#include "app/form1.h"

namespace skid {

// The handlers of tt1..tt4; handing them to the program gives it the four icon-cycle timers.
std::span<const Form1HandlerEntry> iconCycleHandlers();

}  // namespace skid
