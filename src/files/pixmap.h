// A picture in memory: 32-bit ARGB pixels, row by row. Alpha 0 is transparent.
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

namespace skid {

struct Pixmap {
  int width = 0;
  int height = 0;
  std::vector<uint32_t> pixels;  // 0xAARRGGBB

  Pixmap() = default;
  Pixmap(int w, int h, uint32_t fill = 0) : width(w), height(h), pixels(size_t(w) * h, fill) {}
  uint32_t at(int x, int y) const { return pixels[size_t(y) * width + x]; }
  uint32_t& at(int x, int y) { return pixels[size_t(y) * width + x]; }
};

}  // namespace skid
