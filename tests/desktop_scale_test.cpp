// High-density screens: which whole factor the desktop's settings give, how device pixels map back
// to the game's logical pixels, and the enlarged picture, whole or in pieces.
#include <gtest/gtest.h>

#include <cctype>
#include <optional>
#include <string>
#include <vector>

#include "desktop/desktop_scale.h"
#include "desktop/enlarge.h"

namespace skid {
namespace {

struct ScaleCase {
  const char* what;
  const char* resources;
  const char* gdkScale;
  std::optional<float> dpi;
  int expected;
};

class DesktopScaleChoice : public ::testing::TestWithParam<ScaleCase> {};

TEST_P(DesktopScaleChoice, FirstUsableSettingDecidesItsWholePart) {
  const ScaleCase& c = GetParam();
  EXPECT_EQ(desktopScale({.xResources = c.resources, .gdkScale = c.gdkScale, .displayDpi = c.dpi}), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Settings, DesktopScaleChoice,
    ::testing::Values(
        ScaleCase{"nothing known", "", nullptr, std::nullopt, 1},
        ScaleCase{"96 dpi", "Xft.dpi:\t96\n", nullptr, std::nullopt, 1},
        ScaleCase{"192 dpi among other resources", "Xcursor.size:\t48\nXft.dpi:\t192\nXft.hinting:\t1\n", "3", 96.f, 2},
        ScaleCase{"144 dpi rounds down", "Xft.dpi: 144", "2", std::nullopt, 1},
        ScaleCase{"fraction and spaces", "  Xft.dpi :  288.5  \n", nullptr, std::nullopt, 3},
        ScaleCase{"below 96 dpi", "Xft.dpi:\t72\n", nullptr, 300.f, 1},
        ScaleCase{"another resource's dpi", "Foo.Xft.dpi:\t192\n*dpi:\t192\n", nullptr, std::nullopt, 1},
        ScaleCase{"not a number falls through", "Xft.dpi:\tlarge\n", "2", std::nullopt, 2},
        ScaleCase{"zero falls through", "Xft.dpi:\t0\n", nullptr, 200.f, 2},
        ScaleCase{"GDK_SCALE", "", "2", 300.f, 2},
        ScaleCase{"GDK_SCALE with junk falls through", "", "2x", 300.f, 3},
        ScaleCase{"display DPI last", "", nullptr, 191.9f, 1},
        ScaleCase{"absurd dpi stays in range", "Xft.dpi: 1e30", nullptr, std::nullopt, 16}),
    [](const auto& info) {
      std::string name;
      for (const char* c = info.param.what; *c; ++c) name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
      return name;
    });

// A click on any device pixel of a logical pixel's block hits that logical pixel, also left of or
// above the window while a drag goes on outside it.
TEST(PixelScale, EveryDevicePixelMapsToTheBlockHoldingIt) {
  for (int n = 1; n <= 4; ++n) {
    const PixelScale scale{n};
    for (int64_t device = -3 * n; device < 3 * n; ++device) {
      const int64_t logical = scale.toLogical(device);
      EXPECT_LE(scale.toDevice(logical), device) << n << " " << device;
      EXPECT_GT(scale.toDevice(logical + 1), device) << n << " " << device;
    }
  }
}

// A repaint of a few areas must show exactly what enlarging the whole picture shows, whatever the
// areas' edges cut through the blocks, from only the logical pixels under each area.
TEST(Enlarge, PiecesMatchTheWholeEnlargedPicture) {
  Pixmap picture(5, 4);
  for (size_t i = 0; i < picture.pixels.size(); ++i) picture.pixels[i] = 0xFF000000u | uint32_t(i * 0x0A0B0C);
  for (const int n : {1, 2, 3}) {
    const PixelScale scale{n};
    const Rect whole = scale.toDevice(Rect{0, 0, picture.width, picture.height});
    EXPECT_EQ(logicalUnder(scale, whole), (Rect{0, 0, picture.width, picture.height})) << n;
    std::vector<uint32_t> full(size_t(whole.w * whole.h));
    enlarge(picture.pixels.data(), size_t(picture.width), scale, whole, full.data(), size_t(whole.w));
    for (int64_t y = 0; y < whole.h; ++y)
      for (int64_t x = 0; x < whole.w; ++x)
        ASSERT_EQ(full[size_t(y * whole.w + x)], picture.at(int(x / n), int(y / n))) << n << ": " << x << "," << y;

    for (const Rect piece : {Rect{1, 1, whole.w - 2, whole.h - 2}, Rect{whole.w - 1, 0, 1, whole.h}, Rect{n, n, n, 1}}) {
      // The pixels under the piece alone, in a buffer of their own as a strip holds them.
      const Rect under = logicalUnder(scale, piece);
      ASSERT_TRUE(Rect({0, 0, picture.width, picture.height}).contains(under)) << n;
      std::vector<uint32_t> logical;
      for (int64_t y = under.y; y < under.bottom(); ++y)
        for (int64_t x = under.x; x < under.right(); ++x) logical.push_back(picture.at(int(x), int(y)));
      const size_t stride = size_t(piece.w) + 3;  // rows further apart than the piece is wide
      std::vector<uint32_t> out(stride * size_t(piece.h), 0);
      enlarge(logical.data(), size_t(under.w), scale, piece, out.data(), stride);
      for (int64_t y = 0; y < piece.h; ++y)
        for (int64_t x = 0; x < int64_t(stride); ++x)
          ASSERT_EQ(out[size_t(y) * stride + size_t(x)], x < piece.w ? full[size_t((piece.y + y) * whole.w + piece.x + x)] : 0u)
              << n << ": piece at " << piece.x << "," << piece.y << " pixel " << x << "," << y;
    }
  }
}

}  // namespace
}  // namespace skid
