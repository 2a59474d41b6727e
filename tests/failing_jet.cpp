// The plain game with a jet whose icon timers fail at every tick (300 ms), under the game's own
// per-event guard: the faulty handler of tests/visible_errors.sh.
#include <stdexcept>

#include "app/form1.h"
#include "desktop/game_loop.h"

namespace {

skid::Handler failing(skid::TForm1* form) {
  return skid::Handler{[](void*) { throw std::runtime_error("the jet's icon went missing"); }, form};
}

constexpr skid::Form1HandlerEntry kFailingJet[] = {
    {"tt1Timer", failing}, {"tt2Timer", failing}, {"tt3Timer", failing}, {"tt4Timer", failing}};

}  // namespace

int main() { return skid::runGame(kFailingJet); }
