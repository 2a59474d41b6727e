#include "files/ico_decode.h"

#include <array>

#include "files/ico_header.h"
#include "files/little_endian_read.h"

namespace skid {

namespace {

using le::get16;
using le::get32;

constexpr uint32_t kOpaque = 0xFF000000;

using Palette = std::array<uint32_t, 256>;

// Where the shown image starts: the first entry claiming the most colours, a count of 0 meaning 256.
// The directory's claim decides, not the image's own depth: icons made for the game have always
// been picked that way.
size_t shownImage(std::span<const uint8_t> file) {
  int most = 0;
  size_t offset = 0;
  for (size_t entry = kIcoDirectoryBytes; entry < kIcoDirectoryBytes + get16(file, 4) * kIcoEntryBytes; entry += kIcoEntryBytes) {
    const int colours = file[entry + 2] == 0 ? 256 : file[entry + 2];
    if (colours > most) {
      most = colours;
      offset = get32(file, entry + 12);
    }
  }
  return offset;
}

// Palette entries are blue, green, red and a fourth byte, which is the alpha of a masked pixel. An
// index past the colours the image lists is black.
Palette readPalette(std::span<const uint8_t> image, size_t colours) {
  Palette palette{};
  for (size_t i = 0; i < colours; ++i) palette[i] = get32(image, kIcoInfoHeaderBytes + 4 * i);
  return palette;
}

uint32_t colourAt(std::span<const uint8_t> row, size_t x, unsigned bits, const Palette& palette) {
  switch (bits) {
    case 24:
      return uint32_t(row[3 * x]) | uint32_t(row[3 * x + 1]) << 8 | uint32_t(row[3 * x + 2]) << 16;
    case 32:
      return get32(row, 4 * x);
    default: {  // 1, 4 or 8 bits: the leftmost pixel in the high bits of its byte
      const size_t bit = x * bits;
      const unsigned index = (row[bit / 8] >> (8 - bits - bit % 8)) & ((1u << bits) - 1);
      return palette[index];
    }
  }
}

bool maskedAt(std::span<const uint8_t> maskRow, size_t x) { return (maskRow[x / 8] >> (7 - x % 8)) & 1; }

}  // namespace

std::shared_ptr<const Pixmap> decodeIcon(std::span<const uint8_t> file) {
  // The sizes are checked before anything is set aside for them; from here every read lies within.
  if (!icoHeaderHolds(file)) return nullptr;
  const std::span<const uint8_t> image = file.subspan(shownImage(file));
  const auto width = size_t(get32(image, 4));
  const auto height = size_t(get32(image, 8) / 2);  // the colour rows and the mask rows together
  const unsigned bits = get16(image, 14);
  const uint32_t coloursUsed = get32(image, 32);
  const size_t colours = bits > 8 ? 0 : coloursUsed != 0 ? coloursUsed : size_t(1) << bits;
  const Palette palette = readPalette(image, colours);

  const size_t colourRowBytes = icoRowBytes(width, bits), maskRowBytes = icoRowBytes(width, 1);
  const size_t coloursAt = kIcoInfoHeaderBytes + 4 * colours;
  const size_t maskAt = coloursAt + height * colourRowBytes;
  auto picture = std::make_shared<Pixmap>(int(width), int(height));
  // Rows are stored bottom up.
  for (size_t y = 0; y < height; ++y) {
    const size_t stored = height - 1 - y;
    const auto row = image.subspan(coloursAt + stored * colourRowBytes, colourRowBytes);
    const auto maskRow = image.subspan(maskAt + stored * maskRowBytes, maskRowBytes);
    for (size_t x = 0; x < width; ++x)
      picture->at(int(x), int(y)) = colourAt(row, x, bits, palette) | (maskedAt(maskRow, x) ? 0 : kOpaque);
  }
  return picture;
}

}  // namespace skid
