// The built-in pictures: sizes, where each icon may be opaque, and the look of the backdrops.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "files/pixmap.h"
#include "playfield/pictures.h"

namespace skid::playfield {
namespace {

// A pixel is 0xAARRGGBB: any nonzero alpha byte counts as opaque, and red, green and blue are the
// three bytes below it.
bool opaque(uint32_t pixel) { return pixel >> 24 != 0; }
int red(uint32_t p) { return p >> 16 & 0xFF; }
int green(uint32_t p) { return p >> 8 & 0xFF; }
int blue(uint32_t p) { return p & 0xFF; }

struct Box {
  // Both ends are inclusive, so a box's width is right - left + 1; the 2-pixel pole {0, 0, 1, 31}
  // spans columns 0 and 1.
  int left, top, right, bottom;  // inclusive
  bool operator==(const Box&) const = default;
};

std::ostream& operator<<(std::ostream& os, const Box& b) {
  return os << "columns " << b.left << ".." << b.right << ", rows " << b.top << ".." << b.bottom;
}

// The smallest box holding every opaque pixel.
Box opaqueBox(const Pixmap& p) {
  // The box starts inside out, with left at the width and right at -1, so the first opaque pixel
  // sets all four sides; a picture with no opaque pixel returns this box unchanged, e.g. {32, 32,
  // -1, -1} for a clear 32 x 32 icon.
  Box b{p.width, p.height, -1, -1};
  for (int y = 0; y < p.height; ++y)
    for (int x = 0; x < p.width; ++x)
      if (opaque(p.at(x, y))) b = {std::min(b.left, x), std::min(b.top, y), std::max(b.right, x), std::max(b.bottom, y)};
  return b;
}

// One row of the icon table: the picture, its expected opaque box, and whether that box must be
// filled.
struct Extent {
  Picture picture;
  Box box;     // exactly the opaque part of the cell
  bool solid;  // every pixel of the box is opaque
};

// Lets gtest show a failing case by the picture's name.
void PrintTo(const Extent& e, std::ostream* os) { *os << pictureName(e.picture); }

class IconExtent : public testing::TestWithParam<Extent> {};

TEST_P(IconExtent, IsOpaqueExactlyWhereItsShapeStands) {
  const Extent& e = GetParam();
  const Pixmap& icon = builtinPicture(e.picture);
  ASSERT_EQ(icon.width, 32);
  ASSERT_EQ(icon.height, 32);
  // The comparison is exact, so a stray opaque pixel outside the shape fails just as a shape one
  // pixel short does.
  EXPECT_EQ(opaqueBox(icon), e.box);
  // Shapes that are not solid, such as the car or the flame, have only their bounds checked.
  if (!e.solid) return;
  for (int y = e.box.top; y <= e.box.bottom; ++y)
    for (int x = e.box.left; x <= e.box.right; ++x) EXPECT_TRUE(opaque(icon.at(x, y))) << x << "," << y;
}

INSTANTIATE_TEST_SUITE_P(
    Pictures, IconExtent,
    testing::Values(Extent{Picture::Post, {0, 0, 1, 31}, true},      // a 2-pixel pole, full height
                    Extent{Picture::HotPost, {0, 0, 1, 31}, true},
                    Extent{Picture::Beam, {0, 16, 31, 19}, true},    // the girder the car drives on
                    Extent{Picture::Block, {0, 3, 31, 24}, true},
                    Extent{Picture::Cap, {0, 0, 31, 14}, true},
                    Extent{Picture::Grill, {0, 0, 31, 31}, true},
                    Extent{Picture::Curtain, {3, 0, 29, 22}, true},
                    Extent{Picture::Pad, {0, 30, 31, 31}, true},
                    Extent{Picture::Pickup, {0, 0, 7, 7}, true},     // the 8 x 8 square in the corner
                    Extent{Picture::Car, {0, 9, 31, 21}, false},
                    Extent{Picture::Wreck, {0, 12, 31, 21}, false},
                    Extent{Picture::Flame, {0, 0, 16, 5}, false},    // behind the car, in the top-left 17 x 6
                    Extent{Picture::Jet, {4, 1, 25, 29}, false},
                    Extent{Picture::Fire, {3, 0, 29, 22}, false}),
    [](const auto& info) {
      // gtest names allow only letters, digits and underscores, so each space in a picture's name
      // becomes an underscore.
      std::string name = pictureName(info.param.picture);
      std::replace(name.begin(), name.end(), ' ', '_');
      return name;
    });

// Every icon keeps to the sixteen colours, and a pixel is either fully drawn or fully clear.
TEST(Pictures, IconsUseSixteenOpaqueColours) {
  const std::set<uint32_t> palette = {0xFF000000, 0xFF800000, 0xFF008000, 0xFF808000, 0xFF000080, 0xFF800080,
                                      0xFF008080, 0xFFC0C0C0, 0xFF808080, 0xFFFF0000, 0xFF00FF00, 0xFFFFFF00,
                                      0xFF0000FF, 0xFFFF00FF, 0xFF00FFFF, 0xFFFFFFFF};
  std::vector<const Pixmap*> icons = {&windowIcon(1), &windowIcon(2)};
  // Walks every picture from Post to Fire inclusive, so it depends on those enum values being
  // consecutive.
  for (int p = int(Picture::Post); p <= int(Picture::Fire); ++p) icons.push_back(&builtinPicture(Picture(p)));
  // The spectator animation has 18 frames, numbered 0 to 17.
  for (int f = 0; f < 18; ++f) icons.push_back(&builtinPicture(Picture::SpectatorFrame, f));
  for (const Pixmap* icon : icons) {
    ASSERT_EQ(icon->width, 32);
    ASSERT_EQ(icon->height, 32);
    int drawn = 0;
    for (uint32_t pixel : icon->pixels) {
      // Zero is the only clear value allowed: a clear pixel keeps no colour bits, and a drawn one
      // must match a palette entry exactly, alpha included.
      EXPECT_TRUE(pixel == 0 || palette.count(pixel)) << std::hex << pixel;
      drawn += opaque(pixel);
    }
    // No icon may be entirely clear.
    EXPECT_GT(drawn, 0);
  }
}

TEST(Pictures, SpectatorsAreEighteenDifferentSmallFiguresInTheMiddle) {
  for (int f = 0; f < 18; ++f) {
    const Pixmap& frame = builtinPicture(Picture::SpectatorFrame, f);
    const Box b = opaqueBox(frame);
    // The figure's box is at most 12 wide and 20 tall, and its centre lies within 3 pixels of
    // 15.5, the middle of 0..31; a box over columns 10..21 has its centre at exactly 15.5.
    EXPECT_LE(b.right - b.left + 1, 12) << "frame " << f;
    EXPECT_LE(b.bottom - b.top + 1, 20) << "frame " << f;
    EXPECT_NEAR((b.left + b.right) / 2.0, 15.5, 3) << "frame " << f;
    EXPECT_NEAR((b.top + b.bottom) / 2.0, 15.5, 3) << "frame " << f;
    // Each frame is compared with every earlier one, 153 pairs for 18 frames, so no two frames are
    // identical.
    for (int g = 0; g < f; ++g)
      EXPECT_NE(frame.pixels, builtinPicture(Picture::SpectatorFrame, g).pixels) << "frames " << g << " and " << f;
  }
}

TEST(Pictures, FlagManHasTwoPosesAndWindowIconsDiffer) {
  EXPECT_NE(builtinPicture(Picture::FlagManA).pixels, builtinPicture(Picture::FlagManB).pixels);
  EXPECT_NE(windowIcon(1).pixels, windowIcon(2).pixels);
}

TEST(Pictures, NoneIsEmpty) {
  const Pixmap& none = builtinPicture(Picture::None);
  EXPECT_EQ(none.width, 0);
  EXPECT_EQ(none.height, 0);
  EXPECT_TRUE(none.pixels.empty());
}

TEST(Pictures, RoadIsFlatGrey) {
  const Pixmap& road = builtinPicture(Picture::RoadBitmap);
  ASSERT_EQ(road.width, 1277);
  ASSERT_EQ(road.height, 123);
  EXPECT_TRUE(std::all_of(road.pixels.begin(), road.pixels.end(), [](uint32_t p) { return p == 0xFF808080; }));
}

TEST(Pictures, DayAndNightBackdrops) {
  const Pixmap& day = builtinPicture(Picture::DayBitmap);
  const Pixmap& night = builtinPicture(Picture::NightBitmap);
  ASSERT_EQ(day.width, 1277);
  ASSERT_EQ(day.height, 123);
  ASSERT_EQ(night.width, 1277);
  ASSERT_EQ(night.height, 268);
  for (const Pixmap* p : {&day, &night}) {
    // Backdrops have no transparency at all: every alpha byte is 0xFF.
    EXPECT_TRUE(std::all_of(p->pixels.begin(), p->pixels.end(), [](uint32_t px) { return px >> 24 == 0xFF; }));
    // Column 600 of the bottom row is sampled; earth must have red above green and green above
    // blue.
    const uint32_t earth = p->at(600, p->height - 1);  // the brown strip at the foot
    EXPECT_GT(red(earth), green(earth));
    EXPECT_GT(green(earth), blue(earth));
  }
  const uint32_t daySky = day.at(600, 0);
  EXPECT_GT(blue(daySky), 200);
  EXPECT_GT(blue(daySky), red(daySky));
  const uint32_t nightSky = night.at(600, 0);
  EXPECT_LT(red(nightSky) + green(nightSky), 40);
  EXPECT_LT(blue(nightSky), 100);
  // The bright light in the night sky.
  int bright = 0;
  // Counts near-white pixels, all three channels above 230, in the top half of the night picture:
  // rows 0 to 133 of 268.
  for (int y = 0; y < night.height / 2; ++y)
    for (int x = 0; x < night.width; ++x) bright += std::min({red(night.at(x, y)), green(night.at(x, y)), blue(night.at(x, y))}) > 230;
  EXPECT_GT(bright, 100);
  // Green bushes in both, on the same ground.
  auto greenRow = [](const Pixmap& p, int y) {
    int n = 0;
    // A pixel counts as bush when its green exceeds red by more than 20 and also exceeds blue.
    for (int x = 0; x < p.width; ++x) n += green(p.at(x, y)) > red(p.at(x, y)) + 20 && green(p.at(x, y)) > blue(p.at(x, y));
    return n;
  };
  EXPECT_GT(greenRow(day, 110), 600);
  // The night picture is 145 rows taller than the day one, so its row 255 lines up with day row
  // 110 when both share a bottom edge; each row needs over 600 green pixels out of 1277.
  EXPECT_GT(greenRow(night, 145 + 110), 600);
}

}  // namespace
}  // namespace skid::playfield
