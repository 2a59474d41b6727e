// Reads back the PNG files the game writes (8-bit RGB or RGBA, not interlaced, any row filter), for
// the tests: a screenshot or an installed icon is checked by the pixels it holds.
#pragma once
#include <zlib.h>

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "files/pixmap.h"

namespace skid::testing {

namespace png_detail {

inline uint32_t bigEndian32(const std::vector<uint8_t>& b, size_t at) {
  return uint32_t(b[at]) << 24 | uint32_t(b[at + 1]) << 16 | uint32_t(b[at + 2]) << 8 | b[at + 3];
}

inline uint8_t paeth(int a, int b, int c) {
  const int p = a + b - c, pa = std::abs(p - a), pb = std::abs(p - b), pc = std::abs(p - c);
  return uint8_t(pa <= pb && pa <= pc ? a : pb <= pc ? b : c);
}

// Undoes a row's filter in place, given the row above (zeros for the first) and the bytes a pixel takes.
inline bool unfilter(uint8_t filter, uint8_t* row, const uint8_t* above, size_t bytes, size_t pixelBytes) {
  for (size_t i = 0; i < bytes; ++i) {
    const int left = i >= pixelBytes ? row[i - pixelBytes] : 0, up = above[i];
    const int upLeft = i >= pixelBytes ? above[i - pixelBytes] : 0;
    switch (filter) {
      case 0: break;
      case 1: row[i] = uint8_t(row[i] + left); break;
      case 2: row[i] = uint8_t(row[i] + up); break;
      case 3: row[i] = uint8_t(row[i] + (left + up) / 2); break;
      case 4: row[i] = uint8_t(row[i] + paeth(left, up, upLeft)); break;
      default: return false;
    }
  }
  return true;
}

}  // namespace png_detail

// The picture of the PNG file at `path` as 0xAARRGGBB pixels (RGB files opaque), or an empty pixmap
// when it cannot be read or is not of the kinds above. Every chunk's checksum must hold.
inline Pixmap readPng(const std::string& path) {
  using namespace png_detail;
  std::ifstream in(path, std::ios::binary);
  const std::vector<uint8_t> file((std::istreambuf_iterator<char>(in)), {});
  static const uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  if (file.size() < 8 || !std::equal(kSignature, kSignature + 8, file.begin())) return {};
  uint32_t width = 0, height = 0;
  size_t pixelBytes = 0;
  std::vector<uint8_t> compressed;
  bool ended = false;
  for (size_t at = 8; at + 12 <= file.size() && !ended;) {
    const uint32_t length = bigEndian32(file, at);
    if (length > file.size() - at - 12) return {};
    const std::string type(file.begin() + long(at) + 4, file.begin() + long(at) + 8);
    const uint8_t* data = file.data() + at + 8;
    if (crc32(crc32(0, file.data() + at + 4, 4), data, length) != bigEndian32(file, at + 8 + length)) return {};
    if (type == "IHDR") {
      if (length != 13) return {};
      width = bigEndian32(file, at + 8);
      height = bigEndian32(file, at + 12);
      const uint8_t depth = data[8], colourType = data[9], interlace = data[12];
      if (depth != 8 || (colourType != 2 && colourType != 6) || interlace != 0) return {};
      pixelBytes = colourType == 6 ? 4 : 3;
    } else if (type == "IDAT") {
      compressed.insert(compressed.end(), data, data + length);
    }
    ended = type == "IEND";
    at += 12 + length;
  }
  if (!ended || pixelBytes == 0 || width == 0 || height == 0 || width > 1 << 14 || height > 1 << 14) return {};

  const size_t rowBytes = width * pixelBytes;
  std::vector<uint8_t> raw((rowBytes + 1) * height);
  uLongf rawSize = uLongf(raw.size());
  if (uncompress(raw.data(), &rawSize, compressed.data(), uLong(compressed.size())) != Z_OK || rawSize != raw.size()) return {};
  Pixmap picture(static_cast<int>(width), static_cast<int>(height));
  const std::vector<uint8_t> zeros(rowBytes, 0);
  for (size_t y = 0; y < height; ++y) {
    uint8_t* row = raw.data() + y * (rowBytes + 1) + 1;
    const uint8_t* above = y == 0 ? zeros.data() : row - (rowBytes + 1);
    if (!unfilter(row[-1], row, above, rowBytes, pixelBytes)) return {};
    for (size_t x = 0; x < width; ++x) {
      const uint8_t* p = row + x * pixelBytes;
      const uint32_t alpha = pixelBytes == 4 ? p[3] : 0xFF;
      picture.at(int(x), int(y)) = alpha << 24 | uint32_t(p[0]) << 16 | uint32_t(p[1]) << 8 | p[2];
    }
  }
  return picture;
}

}  // namespace skid::testing
