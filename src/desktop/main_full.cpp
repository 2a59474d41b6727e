// skidgame: the full game, with the jet's icon cycle.
#include "desktop/game_loop.h"
#include "screens/icon_cycle.h"

int main(int argc, char** argv) {
  skid::GameOptions options;
  if (const std::optional<int> code = skid::readCommandLine(argc, argv, options)) return *code;
  return skid::runGame(skid::iconCycleHandlers(), options);
}
