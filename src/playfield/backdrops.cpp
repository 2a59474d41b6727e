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

// A ridge line: straight slopes between peaks and saddles every `step` pixels, with a finer
// jagged line on top. Returns the row of the ridge at column x.
double ridge(int x, int step, double base, double amplitude, uint32_t salt) {
  auto knot = [&](int i, int s, double a) { return a * unit(i, 0, salt + s); };
  auto line = [&](int s, double a, int st) {
    const int i = x / st;
    const double t = double(x % st) / st;
    return knot(i, s, a) * (1 - t) + knot(i + 1, s, a) * t;
  };
  return base - line(0, amplitude, step) - line(1, amplitude / 5, step / 6);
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
    {150, 160, 196}, {150, 150, 158}, {108, 108, 118}, {240, 244, 255},
    {96, 188, 72},   {44, 140, 48},   {22, 92, 34},
    {134, 88, 44},   {100, 64, 32},
};

constexpr Scenery kNight = {
    {0, 0, 55},      {22, 30, 92},                     // the playfield's night blue
    {40, 46, 84},    {70, 72, 96},    {44, 46, 70},    {150, 156, 190},
    {34, 92, 52},    {18, 64, 36},    {8, 40, 22},
    {70, 46, 26},    {50, 32, 18},
};

constexpr int kFarBase = 62, kNearBase = 88, kBushFoot = 116, kEarthTop = 115;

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

// Paints the landscape band with its top at row `top` of the picture; the sky above it fades
// from the very top of the picture.
void paintLand(Pixmap& p, int top, const Scenery& c) {
  for (int x = 0; x < kWidth; ++x) {
    const double far = ridge(x + 4000, 96, kFarBase, 34, 7);
    const double near = ridge(x, 150, kNearBase, 46, 11);
    const double slope = ridge(x + 1, 150, kNearBase, 46, 11) - near;
    const BushTop bush = bushTop(x);
    for (int y = 0; y < p.height; ++y) {
      const int row = y - top;  // row within the band
      Rgb colour = mix(c.skyTop, c.skyLow, double(y) / (top + kFarBase - 20));
      if (row >= kEarthTop) {
        colour = hash(x, row, 5) % 5 == 0 ? c.earthDark : c.earth;
      } else if (row >= bush.row) {
        const double depth = row - bush.row;
        colour = depth < 2 && bush.lean < 0.3 ? c.bushLight : row > kBushFoot - 6 ? c.bushDark : c.bushMid;
        if (depth >= 2 && hash(x, row, 9) % 6 == 0) colour = c.bushDark;
      } else if (row >= near) {
        const bool snowy = near < kNearBase - 32 && row - near < 3 + (hash(x, 0, 3) & 1);
        colour = snowy ? c.snow : slope > 0 ? c.nearLit : c.nearShade;
      } else if (row >= far) {
        colour = c.farHill;
      }
      p.at(x, y) = argb(colour);
    }
  }
}

}  // namespace

Pixmap roadBitmap() { return Pixmap(kWidth, kLandHeight, 0xFF808080u); }

Pixmap dayBitmap() {
  Pixmap p(kWidth, kLandHeight);
  paintLand(p, 0, kDay);
  return p;
}

Pixmap nightBitmap() {
  Pixmap p(kWidth, kNightHeight);
  const int top = kNightHeight - kLandHeight;
  paintLand(p, top, kNight);
  // Stars in the open sky, a few of them bright.
  for (int y = 0; y < top + 40; ++y)
    for (int x = 0; x < kWidth; ++x) {
      const uint32_t h = hash(x, y, 23);
      if (h % 211 != 0 || (p.at(x, y) & 0xFFFFFF) != (argb(mix(kNight.skyTop, kNight.skyLow, double(y) / (top + kFarBase - 20))) & 0xFFFFFF)) continue;
      p.at(x, y) = argb(h % 7 == 0 ? Rgb{255, 255, 255} : Rgb{150, 150, 190});
    }
  // The moon over the open ground left of the course, with a soft halo.
  const double mx = 96, my = 64, radius = 13;
  for (int y = 0; y < top; ++y)
    for (int x = 0; x < 200; ++x) {
      const double d = std::hypot(x - mx, y - my);
      const uint32_t old = p.at(x, y);
      const Rgb sky{int(old >> 16 & 255), int(old >> 8 & 255), int(old & 255)};
      if (d <= radius) {
        const bool crater = std::hypot(x - mx - 4, y - my + 3) < 3 || std::hypot(x - mx + 5, y - my - 4) < 2;
        p.at(x, y) = argb(crater ? Rgb{220, 222, 200} : Rgb{255, 255, 236});
      } else if (d < radius * 3) {
        p.at(x, y) = argb(mix(sky, Rgb{120, 130, 190}, std::pow(1 - (d - radius) / (radius * 2), 2) * 0.6));
      }
    }
  return p;
}

}  // namespace skid::playfield
