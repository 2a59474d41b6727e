// skidgame-plain: the game without the jet's icon cycle.
#include "desktop/game_loop.h"

int main() { return skid::runGame({}); }
