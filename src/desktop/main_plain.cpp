// skidgame-plain: the game without the jet's icon cycle.
#include "desktop/game_loop.h"

int main(int argc, char** argv) {
  skid::GameOptions options;
  if (const std::optional<int> code = skid::readCommandLine(argc, argv, options)) return *code;
  return skid::runGame({}, options);
}
