#include "icon_file.h"

#include <stdexcept>
#include <string>

#include "files/little_endian.h"

namespace skid::tools {

namespace {

using le::put16;
using le::put32;
using playfield::kPaletteLetters;

constexpr uint32_t kColourBytesPerRow = kIconSize / 2;  // two pixels a byte
constexpr uint32_t kMaskBytesPerRow = 4;                // one bit a pixel, rows padded to 32 bits
constexpr uint32_t kHeaderBytes = 40;
constexpr uint32_t kImageBytes = kHeaderBytes + 16 * 4 + kIconSize * (kColourBytesPerRow + kMaskBytesPerRow);

// Palette index of a pixel; transparent pixels are black under a set mask bit.
uint8_t indexOf(char letter) {
  if (letter == '.') return 0;
  const size_t i = kPaletteLetters.find(letter);
  if (i == std::string_view::npos) throw std::runtime_error(std::string("not a palette letter: '") + letter + "'");
  return uint8_t(i);
}

}  // namespace

std::vector<uint8_t> encodeIcon(const IconRows& rows) {
  for (std::string_view row : rows)
    if (row.size() != size_t(kIconSize)) throw std::runtime_error("icon row of " + std::to_string(row.size()) + " letters: " + std::string(row));
  std::vector<uint8_t> out;
  // Directory of one image.
  put16(out, 0);
  put16(out, 1);  // icon
  put16(out, 1);
  out.push_back(kIconSize);
  out.push_back(kIconSize);
  out.push_back(16);  // colours
  out.push_back(0);
  put16(out, 1);  // planes
  put16(out, 4);  // bits a pixel
  put32(out, kImageBytes);
  put32(out, uint32_t(out.size()) + 4);
  // The image: a bitmap header whose height counts the colour rows and the mask rows.
  put32(out, kHeaderBytes);
  put32(out, kIconSize);
  put32(out, 2 * kIconSize);
  put16(out, 1);
  put16(out, 4);
  put32(out, 0);  // uncompressed
  put32(out, kIconSize * (kColourBytesPerRow + kMaskBytesPerRow));
  put32(out, 0);
  put32(out, 0);
  put32(out, 16);
  put32(out, 0);
  for (uint32_t rgb : playfield::kPaletteRgb) {
    out.push_back(uint8_t(rgb));
    out.push_back(uint8_t(rgb >> 8));
    out.push_back(uint8_t(rgb >> 16));
    out.push_back(0);
  }
  // Both bitmaps are stored bottom row first.
  for (int y = kIconSize - 1; y >= 0; --y)
    for (int x = 0; x < kIconSize; x += 2) out.push_back(uint8_t(indexOf(rows[y][x]) << 4 | indexOf(rows[y][x + 1])));
  for (int y = kIconSize - 1; y >= 0; --y) {
    uint32_t bits = 0;
    for (int x = 0; x < kIconSize; ++x)
      if (rows[y][x] == '.') bits |= 0x80000000u >> x;
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(uint8_t(bits >> shift));
  }
  return out;
}

}  // namespace skid::tools
