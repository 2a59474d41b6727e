// SDL's keys as the game's key codes (app/keys.h) with the Shift, Ctrl and Alt flags of the moment.
#pragma once
#include <SDL.h>

#include <cstdint>

namespace skid {

// 0 for a key the game has no code for. With Num Lock off the keypad keys are the editing keys
// printed on them (keypad 0 is Insert, the keypad point Delete), as on the desktop the game knew.
int32_t keyCodeOf(const SDL_Keysym& key);

}  // namespace skid
