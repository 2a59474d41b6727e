// Icon pictures as the jet shows them: each colour depth read from tiny hand-made icons, rows
// bottom up and padded, the transparency mask, and which of several pictures a file shows.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "files/ico_decode.h"
#include "files/little_endian.h"

namespace skid {
namespace {

using Bytes = std::vector<uint8_t>;

// One picture of an icon file, as it lies there: colour rows and mask rows bottom up, each padded
// to whole 32-bit words by the test's own bytes.
struct Image {
  int32_t width, height;
  uint16_t bits;
  Bytes palette;  // blue, green, red and a fourth byte per colour
  Bytes rows;
  Bytes mask;
  uint8_t directoryColours = 0;  // what the directory claims; 0 stands for 256
};

Bytes iconFile(const std::vector<Image>& images) {
  Bytes out;
  for (uint16_t field : {uint16_t(0), uint16_t(1), uint16_t(images.size())}) le::put16(out, field);
  std::vector<Bytes> bodies;
  for (const Image& i : images) {
    Bytes body;
    for (uint32_t field : {40u, uint32_t(i.width), uint32_t(2 * i.height)}) le::put32(body, field);
    for (uint16_t field : {uint16_t(1), i.bits}) le::put16(body, field);
    for (uint32_t field : {0u, 0u, 0u, 0u, uint32_t(i.palette.size() / 4), 0u}) le::put32(body, field);
    for (const Bytes* part : {&i.palette, &i.rows, &i.mask}) body.insert(body.end(), part->begin(), part->end());
    bodies.push_back(body);
  }
  uint32_t offset = uint32_t(6 + 16 * images.size());
  for (size_t n = 0; n < images.size(); ++n) {
    out.insert(out.end(), {uint8_t(images[n].width), uint8_t(images[n].height), images[n].directoryColours, 0});
    for (uint16_t field : {uint16_t(1), images[n].bits}) le::put16(out, field);
    for (uint32_t field : {uint32_t(bodies[n].size()), offset}) le::put32(out, field);
    offset += uint32_t(bodies[n].size());
  }
  for (const Bytes& body : bodies) out.insert(out.end(), body.begin(), body.end());
  return out;
}

constexpr uint32_t kOpaque = 0xFF000000;
const Bytes kBlackAndWhite = {0, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0};

struct DecodeCase {
  const char* name;
  std::vector<Image> images;
  std::vector<uint32_t> expected;  // top row first
};

void PrintTo(const DecodeCase& c, std::ostream* os) { *os << c.name; }

class IcoDecode : public ::testing::TestWithParam<DecodeCase> {};

TEST_P(IcoDecode, ReadsThePictureTheGameShows) {
  const auto picture = decodeIcon(iconFile(GetParam().images));
  ASSERT_TRUE(picture);
  EXPECT_EQ(picture->pixels, GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Depths, IcoDecode,
    ::testing::Values(
        // 3 x 2, leftmost pixel in the high bit; the bottom row comes first; the top right is masked.
        DecodeCase{"OneBit",
                   {{3, 2, 1, kBlackAndWhite, {0b10100000, 0, 0, 0, 0b01100000, 0, 0, 0}, {0, 0, 0, 0, 0b00100000, 0, 0, 0}}},
                   {kOpaque, 0xFFFFFFFF, 0x00FFFFFF, 0xFFFFFFFF, kOpaque, 0xFFFFFFFF}},
        DecodeCase{"FourBit",
                   {{3, 1, 4, [] { Bytes p(64, 0); p[4] = 0x11; p[9] = 0x22; p[62] = 0x33; return p; }(), {0x12, 0xF0, 0, 0}, {0, 0, 0, 0}}},
                   {0xFF000011, 0xFF002200, 0xFF330000}},
        // An index past the colours the picture lists is black.
        DecodeCase{"EightBitShortPalette",
                   {{3, 1, 8, {1, 2, 3, 0, 4, 5, 6, 0}, {1, 0, 200, 0}, {0, 0, 0, 0}}},
                   {0xFF060504, 0xFF030201, kOpaque}},
        DecodeCase{"TwentyFourBitBlueGreenRed",
                   {{2, 1, 24, {}, {1, 2, 3, 4, 5, 6, 0, 0}, {0b01000000, 0, 0, 0}}},
                   {0xFF030201, 0x00060504}},
        // A 32-bit pixel's own alpha shows where the mask is set; elsewhere the pixel is opaque.
        DecodeCase{"ThirtyTwoBitAlpha",
                   {{2, 1, 32, {}, {1, 2, 3, 0x80, 4, 5, 6, 0x40}, {0b01000000, 0, 0, 0}}},
                   {0xFF030201, 0x40060504}},
        DecodeCase{"MaskedPaletteColourKeepsItsFourthByte",
                   {{1, 1, 1, {0, 0, 0, 0, 9, 9, 9, 0x7F}, {0x80, 0, 0, 0}, {0x80, 0, 0, 0}}},
                   {0x7F090909}},
        // The first picture claiming the most colours (0 meaning 256) is shown, whatever its depth.
        DecodeCase{"MostColoursFirstOfEqualClaims",
                   {{1, 1, 24, {}, {1, 1, 1, 0}, {0, 0, 0, 0}, 16},
                    {1, 1, 24, {}, {2, 2, 2, 0}, {0, 0, 0, 0}, 0},
                    {1, 1, 24, {}, {3, 3, 3, 0}, {0, 0, 0, 0}, 0}},
                   {0xFF020202}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace skid
