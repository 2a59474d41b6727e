// What must hold at every moment of a long session, however the player got there.
#pragma once
#include <string>

namespace skid::sim {
class Session;
}

namespace skid::soak {

// True while a round is on: the playfield shows and the results panel does not.
bool racing(sim::Session& session);

// The first broken invariant, described for the log; "" when all hold.
std::string brokenInvariant(sim::Session& session);

}  // namespace skid::soak
