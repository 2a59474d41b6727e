// skidgame: the full game, with the jet's icon cycle.
#include "frontend/game_loop.h"
#include "screens/icon_cycle.h"

int main() { return skid::runGame(skid::iconCycleHandlers()); }
