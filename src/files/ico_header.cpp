#include "files/ico_header.h"

#include "files/little_endian_read.h"

namespace skid {

namespace {

using le::get16;
using le::get32;

constexpr uint16_t kIconType = 1;

// `image` is the part of the file the directory gives it.
bool imageHolds(std::span<const uint8_t> image) {
  if (image.size() < kIcoInfoHeaderBytes || get32(image, 0) != kIcoInfoHeaderBytes) return false;
  const auto width = int32_t(get32(image, 4));
  // The height counts the colour rows and the mask rows together.
  const auto doubleHeight = int32_t(get32(image, 8));
  const uint16_t bits = get16(image, 14);
  const uint32_t compression = get32(image, 16), coloursUsed = get32(image, 32);
  const int32_t height = doubleHeight / 2;
  if (width < 1 || width > kMaxIconSide || height < 1 || height > kMaxIconSide) return false;
  if (compression != 0) return false;

  uint64_t paletteColours = 0;
  switch (bits) {
    case 1:
    case 4:
    case 8:
      paletteColours = coloursUsed != 0 ? coloursUsed : 1u << bits;
      if (paletteColours > 256) return false;
      break;
    case 24:
    case 32:
      break;
    default:
      return false;
  }
  // Every image carries a transparency mask of one bit a pixel, 32-bit ones too.
  const uint64_t rows = uint64_t(height) * (icoRowBytes(uint64_t(width), bits) + icoRowBytes(uint64_t(width), 1));
  const uint64_t needed = kIcoInfoHeaderBytes + 4 * paletteColours + rows;
  return needed <= image.size();
}

}  // namespace

bool icoHeaderHolds(std::span<const uint8_t> file) {
  if (file.size() < kIcoDirectoryBytes || file.size() > kMaxIconFileBytes) return false;
  if (get16(file, 0) != 0 || get16(file, 2) != kIconType) return false;
  const uint16_t count = get16(file, 4);
  if (count == 0 || kIcoDirectoryBytes + count * kIcoEntryBytes > file.size()) return false;
  // Every image is checked, not only the one a decoder would pick: which one that is is its business.
  for (uint64_t entry = kIcoDirectoryBytes; entry < kIcoDirectoryBytes + count * kIcoEntryBytes; entry += kIcoEntryBytes) {
    const uint64_t bytes = get32(file, entry + 8), offset = get32(file, entry + 12);
    if (offset + bytes > file.size() || !imageHolds(file.subspan(offset, bytes))) return false;
  }
  return true;
}

}  // namespace skid
