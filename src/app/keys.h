// Key codes as the game's shortcuts count them, and the modifier flags of a shortcut value.
#pragma once
#include <cstdint>

namespace skid::keys {

constexpr int32_t Back = 8, Tab = 9, Return = 13, Escape = 27, Space = 32, End = 35, Home = 36, Left = 37, Up = 38,
                  Right = 39, Down = 40, Insert = 45, Delete = 46;
// Letters are 'A'..'Z' (65..90), digits '0'..'9' (48..57).

constexpr int32_t Shift = 0x2000;
constexpr int32_t Ctrl = 0x4000;
constexpr int32_t Alt = 0x8000;

}  // namespace skid::keys
