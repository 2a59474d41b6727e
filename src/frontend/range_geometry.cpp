/*
 * Lays out track bars and scroll bars in pixels from a control's bounds and its min, max and
 * position, and maps a pointer x back to a position. spread and nearest are the two directions of
 * one linear map between min..max and a pixel span. Painting and pointer input both call these, so
 * clicks find the thumb where it is drawn.
 */
#include "frontend/range_geometry.h"

#include <algorithm>

#include "app/controls.h"

namespace skid {

namespace {

constexpr int64_t kThumbWidth = 11, kThumbHeight = 21;  // track bar thumb, point included
constexpr int64_t kTrackMargin = 8;                     // from the ends to the channel
constexpr int64_t kArrowWidth = 16, kScrollThumbWidth = 16;

// Position p of min..max spread evenly over the pixels from a to b.
int64_t spread(int32_t p, int32_t min, int32_t max, int64_t a, int64_t b) {
  // An empty or inverted range puts every position at a.
  if (max <= min) return a;
  return a + (b - a) * (int64_t(p) - min) / (int64_t(max) - min);
}

// The inverse of spread, to the nearest position.
int32_t nearest(int64_t x, int32_t min, int32_t max, int64_t a, int64_t b) {
  if (max <= min || b <= a) return min;
  const int64_t span = int64_t(max) - min;
  // This rounds to the nearest position, halves up, and clamps x to a..b first. With range 0 to 10
  // and a = 13, b = 113: x = 18 gives 200/200 = 1, and x = 17 gives 180/200 = 0.
  const int64_t p = ((std::clamp(x, a, b) - a) * span * 2 + (b - a)) / ((b - a) * 2);
  return int32_t(min + p);
}

}  // namespace

int64_t TrackBarGeometry::centreOf(int32_t position, int32_t min, int32_t max) const {
  return spread(position, min, max, firstX, lastX);
}

int32_t TrackBarGeometry::positionAt(int64_t x, int32_t min, int32_t max) const {
  return nearest(x, min, max, firstX, lastX);
}

TrackBarGeometry trackBarGeometry(const RangeControl& bar, const Rect& b) {
  TrackBarGeometry g;
  // For a bar at x = 0 that is 100 wide, the channel runs from 8 to 91 and thumb centres run from
  // firstX = 13 to lastX = 86. The max keeps lastX at or after firstX on narrow bars.
  g.channel = {b.x + kTrackMargin, b.y + 8, std::max<int64_t>(0, b.w - 2 * kTrackMargin), 4};
  g.firstX = b.x + kTrackMargin + kThumbWidth / 2;
  g.lastX = std::max(g.firstX, b.right() - kTrackMargin - kThumbWidth / 2 - 1);
  const int64_t centre = g.centreOf(bar.position(), bar.min(), bar.max());
  g.thumb = {centre - kThumbWidth / 2, b.y + 2, kThumbWidth, kThumbHeight};
  g.tickTop = g.thumb.bottom() + 2;
  return g;
}

int32_t ScrollBarGeometry::positionAt(int64_t x, int32_t min, int32_t max) const {
  // This maps the thumb's left edge, not its centre, over the track minus the thumb's width.
  return nearest(x, min, max, track.x, track.right() - thumb.w);
}

ScrollBarGeometry scrollBarGeometry(const RangeControl& bar, const Rect& b) {
  ScrollBarGeometry g;
  // Bars narrower than 32 pixels split their width between the two arrows, so the arrows never
  // overlap.
  const int64_t arrow = std::min(kArrowWidth, b.w / 2);
  g.leftArrow = {b.x, b.y, arrow, b.h};
  g.rightArrow = {b.right() - arrow, b.y, arrow, b.h};
  g.track = {b.x + arrow, b.y, std::max<int64_t>(0, b.w - 2 * arrow), b.h};
  const int64_t thumbW = std::min(kScrollThumbWidth, g.track.w);
  const int64_t left = spread(bar.position(), bar.min(), bar.max(), g.track.x, g.track.right() - thumbW);
  g.thumb = {left, b.y, thumbW, b.h};
  return g;
}

}  // namespace skid
