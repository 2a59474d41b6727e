// The art behind the built-in pictures: icons drawn as rows of palette letters, spectators put
// together from a few poses, and the wide backdrops painted by formulas.
#pragma once
#include <array>
#include <cstdint>
#include <string_view>

#include "app/types.h"
#include "files/pixmap.h"

namespace skid::playfield {

constexpr int kIconSize = 32;
constexpr int kSpectatorFrames = 18;

// One icon: 32 rows of 32 palette letters, one letter a pixel.
using IconRows = std::array<std::string_view, kIconSize>;

// The sixteen colours of the icons, by letter; '.' is transparent.
//   k black   m maroon  g green   o olive   n navy    p purple  t teal    s silver
//   a grey    r red     l lime    y yellow  b blue    f fuchsia c aqua    w white
constexpr std::string_view kPaletteLetters = "kmgonptsarlybfcw";
// Their RGB values, in the order of kPaletteLetters.
constexpr uint32_t kPaletteRgb[16] = {
    0x000000, 0x800000, 0x008000, 0x808000, 0x000080, 0x800080, 0x008080, 0xC0C0C0,
    0x808080, 0xFF0000, 0x00FF00, 0xFFFF00, 0x0000FF, 0xFF00FF, 0x00FFFF, 0xFFFFFF,
};
constexpr bool isPaletteLetter(char c) { return c == '.' || kPaletteLetters.find(c) != std::string_view::npos; }

// The drawing is checked when it is compiled: every row 32 letters, every letter in the palette.
constexpr bool wellFormed(const IconRows& rows) {
  for (std::string_view row : rows) {
    if (row.size() != size_t(kIconSize)) return false;
    for (char c : row)
      if (!isPaletteLetter(c)) return false;
  }
  return true;
}

uint32_t paletteColor(char letter);  // 0xAARRGGBB; 0 (transparent) for '.'
Pixmap decodeIcon(const IconRows& rows);

// The drawn icon of a kind: every 32 x 32 kind but the spectator frame and the flag man's second pose.
const IconRows& iconArt(Picture picture);
const IconRows& hourglassArt();

// Spectator frame 0..17, put together from its figure's colours and pose.
Pixmap spectatorFrame(int frame);

Pixmap roadBitmap();
Pixmap dayBitmap();
Pixmap nightBitmap();

}  // namespace skid::playfield
