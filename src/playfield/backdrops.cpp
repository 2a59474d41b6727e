// The three wide backdrops behind the course: the road, and the landscape by day and by night.
// They are painted by formulas from a fixed hash, so every run shows the same hills and stars.
#include <algorithm>
#include <cmath>
#include <cstdint>

#include "playfield/picture_art.h"

namespace skid::playfield {

namespace {

constexpr int kWidth = 1277;
constexpr int kLandHeight = 123;  // the landscape band: sky, mountains, bushes, earth
constexpr int kNightHeight = 268;

struct Rgb {
  int r, g, b;
};

uint32_t argb(Rgb c) { return 0xFF000000u | uint32_t(c.r) << 16 | uint32_t(c.g) << 8 | uint32_t(c.b); }

Rgb mix(Rgb a, Rgb b, double t) {
  auto lerp = [t](int u, int v) { return int(std::lround(u + (v - u) * t)); };
  return {lerp(a.r, b.r), lerp(a.g, b.g), lerp(a.b, b.b)};
}

// A well-mixed 32-bit hash of a point; the same everywhere, every run.
uint32_t hash(int x, int y, uint32_t salt) {
  uint32_t h = uint32_t(x) * 0x9E3779B1u ^ uint32_t(y) * 0x85EBCA77u ^ salt * 0xC2B2AE3Du;
  h ^= h >> 16;
  h *= 0x7FEB352Du;
  h ^= h >> 15;
  h *= 0x846CA68Bu;
  h ^= h >> 16;
  return h;
}

double unit(int x, int y, uint32_t salt) { return (hash(x, y, salt) & 0xFFFF) / 65535.0; }

// A mountain range: peaks at irregular steps, each a cone with straight flanks; where two
// overlap the higher one wins. A fine jagged line roughens the crest.
struct Range {
  int spacing;       // mean distance between peaks
  double base;       // row of the range's foot
  double minHeight;  // peak heights above the foot
  double maxHeight;
  uint32_t salt;
};

struct Crest {
  double row;    // the top row of the range at this column
  double summit;  // the top row of the peak this column belongs to
  bool lit;      // on the peak's left flank, facing the light
};

Crest crest(const Range& range, int x) {
  Crest best{1e9, 0, false};
  const int cell = x / range.spacing;
  for (int i = cell - 3; i <= cell + 3; ++i) {
    const double px = (i + unit(i, 0, range.salt)) * range.spacing;
    const double height = range.minHeight + (range.maxHeight - range.minHeight) * unit(i, 1, range.salt);
    const double flank = 0.45 + 0.5 * unit(i, 2, range.salt);  // rows per column
    const double row = range.base - height + std::abs(x - px) * flank;
    if (row < best.row) best = {row, range.base - height, x < px};
  }
  best.row += 2 * unit(x / 3, 3, range.salt);
  return best;
}

// The colours of one landscape: by day or by night the same shapes are painted.
struct Scenery {
  Rgb skyTop, skyLow;
  Rgb farHill, nearLit, nearShade, snow;
  Rgb bushLight, bushMid, bushDark;
  Rgb earth, earthDark;
};

constexpr Scenery kDay = {
    {102, 102, 255}, {186, 212, 255},                  // the playfield's training blue, paling to the hills
    {156, 166, 200}, {150, 150, 160}, {110, 110, 122}, {244, 246, 255},
    {96, 188, 72},   {44, 140, 48},   {22, 92, 34},
    {134, 88, 44},   {100, 64, 32},
};

constexpr Scenery kNight = {
    {0, 0, 55},      {24, 32, 96},                     // the playfield's night blue
    {38, 44, 86},    {78, 80, 106},   {46, 48, 74},    {170, 176, 206},
    {34, 92, 52},    {18, 64, 36},    {8, 40, 22},
    {70, 46, 26},    {50, 32, 18},
};

constexpr Range kFarRange = {70, 80, 18, 52, 7};
constexpr Range kNearRange = {120, 100, 14, 62, 11};
constexpr int kBushFoot = 116, kEarthTop = 115;

// The bushes along the foot: overlapping round tops every few pixels.
struct BushTop {
  double row;
  double lean;  // -1 at the blob's left edge .. +1 at its right
};

BushTop bushTop(int x) {
  BushTop best{1e9, 0};
  const int spacing = 14;
  for (int i = x / spacing - 2; i <= x / spacing + 2; ++i) {
    const double cx = i * spacing + unit(i, 1, 41) * spacing;
    const double r = 6 + unit(i, 2, 41) * 9;
    const double dx = x - cx;
    if (std::abs(dx) >= r) continue;
    const double top = kBushFoot - 6 - std::sqrt(r * r - dx * dx) * 0.9;
    if (top < best.row) best = {top, dx / r};
  }
  return best;
}

// The sky fades from the top of the picture to the far hills.
Rgb sky(const Scenery& c, int y, int height) {
  return mix(c.skyTop, c.skyLow, std::min(1.0, double(y) / (height - kLandHeight + kFarRange.base - 30)));
}

// Paints the landscape band into the bottom rows of the picture, the sky above it.
void paintLand(Pixmap& p, const Scenery& c) {
  const int top = p.height - kLandHeight;
  for (int x = 0; x < kWidth; ++x) {
    const Crest far = crest(kFarRange, x + 5000);
    const Crest near = crest(kNearRange, x);
    const BushTop bush = bushTop(x);
    for (int y = 0; y < p.height; ++y) {
      const int row = y - top;  // row within the band
      Rgb colour = sky(c, y, p.height);
      if (row >= kEarthTop) {
        colour = hash(x, row, 5) % 5 == 0 ? c.earthDark : c.earth;
      } else if (row >= bush.row) {
        const double depth = row - bush.row;
        colour = depth < 2 && bush.lean < 0.3 ? c.bushLight : row > kBushFoot - 6 ? c.bushDark : c.bushMid;
        if (depth >= 2 && hash(x, row, 9) % 6 == 0) colour = c.bushDark;
      } else if (row >= near.row) {
        const bool snowy = near.summit < kNearRange.base - 40 && row < near.summit + 7 + 3 * unit(x, row / 4, 13);
        colour = snowy ? c.snow : near.lit ? c.nearLit : c.nearShade;
      } else if (row >= far.row) {
        colour = c.farHill;
      }
      p.at(x, y) = argb(colour);
    }
  }
}

// A few flat-bottomed clouds drifting in the day sky, each a cluster of puffs.
void paintClouds(Pixmap& p) {
  for (int i = 0; i * 170 < kWidth; ++i) {
    const double cx = i * 170 + unit(i, 0, 31) * 100;
    const double base = 14 + unit(i, 1, 31) * 10;  // the flat bottom row, above the highest hills
    for (int puff = 0; puff < 3; ++puff) {
      const double px = cx + (puff - 1) * (7 + 4 * unit(i, 2 + puff, 31));
      const double r = puff == 1 ? 7 + 3 * unit(i, 5, 31) : 4 + 3 * unit(i, 6 + puff, 31);
      for (int y = int(base - 2 * r); y < int(base); ++y)
        for (int x = int(px - 2 * r); x <= int(px + 2 * r); ++x) {
          if (x < 0 || x >= kWidth || y < 0) continue;
          const double dx = (x - px) / (1.6 * r), dy = (y - (base - 2)) / r;
          if (dx * dx + dy * dy > 1) continue;
          p.at(x, y) = argb(y >= base - 3 ? Rgb{214, 224, 246} : Rgb{250, 252, 255});
        }
    }
  }
}

// Stars in the open night sky, a few of them bright.
void paintStars(Pixmap& p) {
  for (int y = 0; y < p.height; ++y)
    for (int x = 0; x < kWidth; ++x) {
      const uint32_t h = hash(x, y, 23);
      if (h % 293 == 0 && p.at(x, y) == argb(sky(kNight, y, p.height)))
        p.at(x, y) = argb(h % 5 == 0 ? Rgb{255, 255, 255} : Rgb{140, 140, 184});
    }
}

// The moon stands over the open ground left of the course, in a soft halo.
void paintMoon(Pixmap& p) {
  const double mx = 96, my = 64, radius = 13;
  for (int y = 0; y < 2 * my; ++y)
    for (int x = 0; x < 2 * mx; ++x) {
      const double d = std::hypot(x - mx, y - my);
      if (d <= radius) {
        const bool mare = std::hypot(x - mx - 4, y - my + 3) < 3.5 || std::hypot(x - mx + 5, y - my - 4) < 2.5;
        p.at(x, y) = argb(mare ? Rgb{222, 224, 204} : Rgb{255, 255, 236});
      } else if (d < radius * 3) {
        const double glow = std::pow(1 - (d - radius) / (radius * 2), 2) * 0.55;
        p.at(x, y) = argb(mix(sky(kNight, y, p.height), Rgb{130, 140, 200}, glow));
      }
    }
}

}  // namespace

Pixmap roadBitmap() { return Pixmap(kWidth, kLandHeight, 0xFF808080u); }

Pixmap dayBitmap() {
  Pixmap p(kWidth, kLandHeight);
  paintLand(p, kDay);
  paintClouds(p);
  return p;
}

Pixmap nightBitmap() {
  Pixmap p(kWidth, kNightHeight);
  paintLand(p, kNight);
  paintStars(p);
  paintMoon(p);
  return p;
}

}  // namespace skid::playfield
