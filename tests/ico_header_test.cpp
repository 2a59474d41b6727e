// Icon files that lie about their size: the check before the decoder refuses them, passes every
// honest shape the decoder reads, and the loader fails on a lie without setting aside what it claims.
#include <gtest/gtest.h>

#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "files/ico_header.h"
#include "files/icon_file_loader.h"
#include "files/little_endian.h"

namespace skid {
namespace {

using Bytes = std::vector<uint8_t>;

struct Image {
  int32_t width = 32, height = 32;
  uint16_t bits = 4;
  uint32_t coloursUsed = 0;
};

uint32_t rowBytes(int32_t width, int bits) { return (uint32_t(width) * bits + 31) / 32 * 4; }

uint32_t paletteColours(const Image& image) {
  if (image.bits > 8) return 0;
  return image.coloursUsed != 0 ? image.coloursUsed : 1u << image.bits;
}

uint32_t imageBytes(const Image& image) {
  return 40 + 4 * paletteColours(image) + uint32_t(image.height) * (rowBytes(image.width, image.bits) + rowBytes(image.width, 1));
}

// An icon file as a careful writer makes it: the directory, then each image whole, its pixels a
// pattern so that every image decodes to something.
Bytes iconFile(const std::vector<Image>& images) {
  Bytes out;
  le::put16(out, 0);
  le::put16(out, 1);
  le::put16(out, uint16_t(images.size()));
  uint32_t offset = uint32_t(6 + 16 * images.size());
  for (const Image& image : images) {
    out.push_back(uint8_t(image.width));  // 256 is written as 0
    out.push_back(uint8_t(image.height));
    out.push_back(uint8_t(paletteColours(image)));
    out.push_back(0);
    le::put16(out, 1);
    le::put16(out, image.bits);
    le::put32(out, imageBytes(image));
    le::put32(out, offset);
    offset += imageBytes(image);
  }
  for (const Image& image : images) {
    const size_t start = out.size();
    le::put32(out, 40);
    le::put32(out, uint32_t(image.width));
    le::put32(out, uint32_t(2 * image.height));
    le::put16(out, 1);
    le::put16(out, image.bits);
    for (uint32_t field : {0u, 0u, 0u, 0u, image.coloursUsed, 0u}) le::put32(out, field);
    while (out.size() < start + imageBytes(image)) out.push_back(uint8_t(out.size() * 37));
  }
  return out;
}

void put32At(Bytes& file, size_t at, uint32_t value) {
  Bytes le;
  le::put32(le, value);
  std::copy(le.begin(), le.end(), file.begin() + std::ptrdiff_t(at));
}

constexpr size_t kEntry = 6, kImage = 22;  // the first directory entry and, in a one-image file, its image

struct IconCase {
  const char* name;
  std::vector<Image> images;
  void (*lie)(Bytes&);  // written over the careful file; null for an honest one
  bool holds;
};

void PrintTo(const IconCase& c, std::ostream* os) { *os << c.name; }

class IconHeader : public ::testing::TestWithParam<IconCase> {};

TEST_P(IconHeader, HoldsOnlyWhenEveryImageFitsWhatAnIconCanBeAndTheFileHolds) {
  const IconCase& c = GetParam();
  Bytes file = iconFile(c.images);
  if (c.lie) c.lie(file);
  EXPECT_EQ(icoHeaderHolds(file), c.holds);
  if (!c.holds) {
    EXPECT_FALSE(decodeIcon(file));
    return;
  }
  // What the check passes decodes: one of the file's pictures, at its size.
  const auto picture = decodeIcon(file);
  ASSERT_TRUE(picture);
  EXPECT_TRUE(std::ranges::any_of(c.images, [&](const Image& i) { return i.width == picture->width && i.height == picture->height; }));
}

INSTANTIATE_TEST_SUITE_P(
    Files, IconHeader,
    ::testing::Values(
        IconCase{"GameIcon", {{}}, nullptr, true},
        IconCase{"OneBit", {{.width = 16, .height = 16, .bits = 1}}, nullptr, true},
        IconCase{"EightBitShortPalette", {{.bits = 8, .coloursUsed = 20}}, nullptr, true},
        IconCase{"OddSizeTwentyFourBit", {{.width = 5, .height = 3, .bits = 24}}, nullptr, true},
        IconCase{"LargestThirtyTwoBit", {{.width = 256, .height = 256, .bits = 32}}, nullptr, true},
        IconCase{"TwoImages", {{}, {.width = 48, .height = 48, .bits = 8}}, nullptr, true},
        IconCase{"ClaimsGiantPicture", {{}}, [](Bytes& f) { put32At(f, kImage + 4, 65535); put32At(f, kImage + 8, 131070); }, false},
        IconCase{"ClaimsTallPicture", {{}}, [](Bytes& f) { put32At(f, kImage + 4, 16); put32At(f, kImage + 8, 2 * 3997728); }, false},
        IconCase{"WiderThan256", {{}}, [](Bytes& f) { put32At(f, kImage + 4, 257); }, false},
        IconCase{"TallerThan256", {{}}, [](Bytes& f) { put32At(f, kImage + 8, 2 * 257); }, false},
        IconCase{"NoRows", {{}}, [](Bytes& f) { put32At(f, kImage + 8, 1); }, false},
        IconCase{"NegativeHeight", {{}}, [](Bytes& f) { put32At(f, kImage + 8, uint32_t(-64)); }, false},
        IconCase{"MaskCutShort", {{}}, [](Bytes& f) { f.pop_back(); }, false},
        IconCase{"ThirtyTwoBitWithoutMask", {{.bits = 32}}, [](Bytes& f) { f.resize(kImage + 40 + 32 * 32 * 4); put32At(f, kEntry + 8, 40 + 32 * 32 * 4); }, false},
        IconCase{"ImageSizeBeyondFile", {{}}, [](Bytes& f) { put32At(f, kEntry + 8, uint32_t(f.size())); }, false},
        IconCase{"ImageOffsetBeyondFile", {{}}, [](Bytes& f) { put32At(f, kEntry + 12, uint32_t(f.size())); }, false},
        IconCase{"SecondImageClaimsMore", {{}, {}}, [](Bytes& f) { put32At(f, 6 + 32 + 744 + 4, 4096); }, false},
        IconCase{"EmptyDirectory", {{}}, [](Bytes& f) { f[4] = 0; }, false},
        IconCase{"DirectoryBeyondFile", {{}}, [](Bytes& f) { f[4] = 200; }, false},
        IconCase{"Cursor", {{}}, [](Bytes& f) { f[2] = 2; }, false},
        IconCase{"Bitmap", {{}}, [](Bytes& f) { f[0] = 'B'; f[1] = 'M'; }, false},
        IconCase{"ShortHeader", {{}}, [](Bytes& f) { put32At(f, kImage, 12); }, false},
        IconCase{"Compressed", {{}}, [](Bytes& f) { put32At(f, kImage + 16, 1); }, false},
        IconCase{"SixteenBit", {{.bits = 16}}, nullptr, false},
        IconCase{"PaletteBeyond256", {{.bits = 8, .coloursUsed = 257}}, nullptr, false},
        IconCase{"FileTooLarge", {{}}, [](Bytes& f) { f.resize(kMaxIconFileBytes + 1); }, false}),
    [](const auto& info) { return std::string(info.param.name); });

long peakResidentKb() {
  rusage usage{};
  ::getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss;
}

// The jet reloads its icons from the working directory several times a second: a file there that
// claims a giant picture must fail like any broken icon, not cost the game what it claims first.
TEST(IconFileLoader, FailsOnALyingIconWithoutSettingAsideWhatItClaims) {
  namespace fs = std::filesystem;
  const fs::path dir = fs::temp_directory_path() / ("skid-icons-" + std::to_string(::getpid()));
  fs::create_directories(dir / "Data");
  Bytes tall = iconFile({{}});
  put32At(tall, kImage + 4, 16);
  put32At(tall, kImage + 8, 2 * 3997728);  // 16 x 3,997,728 pixels: 250 MB of picture
  tall.resize(1434);
  std::ofstream(dir / "Data/fushb.ico", std::ios::binary).write(reinterpret_cast<const char*>(tall.data()), std::streamsize(tall.size()));

  IconFileLoader loader(dir.string());
  const long before = peakResidentKb();
  EXPECT_FALSE(loader.load("Data/fushb.ico"));
  EXPECT_LT(peakResidentKb() - before, 32 * 1024);
  fs::remove_all(dir);
}

}  // namespace
}  // namespace skid
