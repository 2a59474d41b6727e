// Classic 32 x 32 icon files: 16 colours (4 bits a pixel) and a transparency (AND) mask.
#pragma once
#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

namespace skid::tools {

constexpr int kIconSize = 32;

// An icon drawn as 32 rows of 32 letters, one letter a pixel, '.' transparent. The letters name the
// sixteen standard colours in palette order:
//   k black  m maroon  g green  o olive  n navy  p purple  t teal  s silver
//   a grey   r red     l lime   y yellow b blue  f fuchsia c aqua  w white
using IconRows = std::array<std::string_view, kIconSize>;

// The whole .ico file. Throws on a row of the wrong length or an unknown letter.
std::vector<uint8_t> encodeIcon(const IconRows& rows);

}  // namespace skid::tools
