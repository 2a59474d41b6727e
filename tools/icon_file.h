// Classic 32 x 32 icon files: 16 colours (4 bits a pixel) and a transparency (AND) mask.
#pragma once
#include <cstdint>
#include <vector>

#include "playfield/picture_art.h"

namespace skid::tools {

// Icons are drawn like the game's built-in ones: 32 rows of 32 palette letters, '.' transparent.
using playfield::IconRows;
using playfield::kIconSize;

// The whole .ico file. Throws on a row of the wrong length or an unknown letter.
std::vector<uint8_t> encodeIcon(const IconRows& rows);

}  // namespace skid::tools
