// The gamepads SDL knows, through its game-controller API: its own mapping database, plus the
// player's mappings in SDL_GAMECONTROLLERCONFIG. Pads plugged in or out while the game runs come
// and go; several may drive at once.
#pragma once
#include <SDL.h>

#include <cstdint>
#include <vector>

#include "input/pad_input.h"

namespace skid {

class SdlPads {
 public:
  explicit SdlPads(PadInput& pads) : pads_(pads) {}
  ~SdlPads();
  SdlPads(const SdlPads&) = delete;
  SdlPads& operator=(const SdlPads&) = delete;

  // Starts SDL's game controllers; the pads already plugged in then arrive as events. Returns false
  // (and the game goes on without pads) when SDL cannot.
  bool start();
  // A controller event at `nowUs` of virtual time; returns whether `e` was one.
  bool handle(const SDL_Event& e, int64_t nowUs);
  bool anyOpen() const { return !open_.empty(); }

 private:
  PadInput& pads_;
  std::vector<SDL_GameController*> open_;
};

}  // namespace skid
