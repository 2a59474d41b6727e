#include "icon_file.h"

#include <stdexcept>
#include <string>

namespace skid::tools {

namespace {

constexpr std::string_view kLetters = "kmgonptsarlybfcw";
constexpr uint32_t kPalette[16] = {0x000000, 0x800000, 0x008000, 0x808000, 0x000080, 0x800080, 0x008080, 0xC0C0C0,
                                   0x808080, 0xFF0000, 0x00FF00, 0xFFFF00, 0x0000FF, 0xFF00FF, 0x00FFFF, 0xFFFFFF};

constexpr uint32_t kColourBytesPerRow = kIconSize / 2;  // two pixels a byte
constexpr uint32_t kMaskBytesPerRow = 4;                // one bit a pixel, rows padded to 32 bits
constexpr uint32_t kHeaderBytes = 40;
constexpr uint32_t kImageBytes = kHeaderBytes + 16 * 4 + kIconSize * (kColourBytesPerRow + kMaskBytesPerRow);

void put16(std::vector<uint8_t>& out, uint16_t v) {
  out.push_back(uint8_t(v));
  out.push_back(uint8_t(v >> 8));
}

void put32(std::vector<uint8_t>& out, uint32_t v) {
  put16(out, uint16_t(v));
  put16(out, uint16_t(v >> 16));
}

// Palette index of a pixel; transparent pixels are black under a set mask bit.
uint8_t indexOf(char letter) {
  if (letter == '.') return 0;
  const size_t i = kLetters.find(letter);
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
  for (uint32_t rgb : kPalette) {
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
