// Screenshots and icons written as PNG read back pixel for pixel, alpha included, and a write that
// fails (a missing folder, a full disk, early or midway) is an error, never a saved picture.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <random>
#include <string>

#include "files/png_file.h"
#include "png_read.h"

namespace skid {
namespace {

namespace fs = std::filesystem;

Pixmap noise(int width, int height, uint32_t seed) {
  std::mt19937 random(seed);
  Pixmap picture(width, height);
  for (uint32_t& p : picture.pixels) p = uint32_t(random());
  return picture;
}

// A window-like picture: flat panels, a bevel, rows repeating.
Pixmap panels(int width, int height) {
  Pixmap picture(width, height, 0xFFC0C0C0);
  for (int x = 0; x < width; ++x) picture.at(x, 0) = 0xFFFFFFFF;
  for (int y = 0; y < height; ++y) picture.at(width - 1, y) = 0xFF808080;
  picture.at(width / 2, height / 2) = 0x00000000;  // a transparent pixel keeps its colour channels too
  return picture;
}

struct PictureCase {
  const char* name;
  Pixmap picture;
};

void PrintTo(const PictureCase& c, std::ostream* os) { *os << c.name; }

class PngFile : public ::testing::TestWithParam<PictureCase> {};

TEST_P(PngFile, ReadsBackPixelForPixel) {
  const fs::path path = fs::temp_directory_path() / ("skid-png-" + std::to_string(::getpid()) + ".png");
  const Pixmap& picture = GetParam().picture;
  ASSERT_EQ(savePng(picture, path.string()), "");
  const Pixmap back = testing::readPng(path.string());
  fs::remove(path);
  EXPECT_EQ(back.width, picture.width);
  EXPECT_EQ(back.height, picture.height);
  EXPECT_TRUE(back.pixels == picture.pixels);
}

INSTANTIATE_TEST_SUITE_P(Pictures, PngFile,
                         ::testing::Values(PictureCase{"OnePixel", Pixmap(1, 1, 0x80FF0000)},
                                           PictureCase{"OddSizedNoise", noise(37, 5, 1)},
                                           // Random pixels fill many data chunks.
                                           PictureCase{"LargeNoise", noise(400, 300, 2)},
                                           PictureCase{"Panels", panels(1033, 697)}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(PngFileErrors, AFailedWriteIsAnError) {
  const std::string missing = (fs::temp_directory_path() / "skid-no-such-folder" / "shot.png").string();
  EXPECT_EQ(savePng(Pixmap(4, 4), missing), "cannot write " + missing + ": No such file or directory");
  // A small file fails as it is closed, a large one midway.
  for (const Pixmap& picture : {Pixmap(4, 4), noise(400, 300, 3)})
    EXPECT_EQ(savePng(picture, "/dev/full"), "cannot write /dev/full: No space left on device");
}

}  // namespace
}  // namespace skid
