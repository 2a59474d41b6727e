// skidgame: the full game, with the jet's icon cycle.
#include "desktop/game_loop.h"
#include "screens/icon_cycle.h"

int main() { return skid::runGame(skid::iconCycleHandlers()); }
