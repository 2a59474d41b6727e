/*
 * Works out where the parts of track bars and scroll bars lie from a control's bounds and its
 * position range, and maps a mouse coordinate back to a position, so drawing and clicks agree. The
 * shared helpers spread a position evenly over a pixel span, and nearest inverts that with
 * rounding. Scroll bars are laid out as if horizontal; a vertical bar is laid out on its
 * transposed bounds and the parts are transposed back.
 */
#include "paint/range_geometry.h"

#include <algorithm>

#include "app/controls.h"
#include "app/scroll_view.h"

namespace skid {

namespace {

constexpr int64_t kThumbWidth = 11, kThumbHeight = 21;  // track bar thumb, point included
constexpr int64_t kTrackMargin = 8;                     // from the ends to the channel
constexpr int64_t kArrowWidth = 16, kScrollThumbWidth = 16;

// Position p of min..max spread evenly over the pixels from a to b.
int64_t spread(int32_t p, int32_t min, int32_t max, int64_t a, int64_t b) {
  // An empty or inverted range puts every position at a, which also keeps the division below from
  // dividing by zero. Example: p=5 of 0..10 over 100..200 gives 100 + 100*5/10 = 150.
  if (max <= min) return a;
  return a + (b - a) * (int64_t(p) - min) / (int64_t(max) - min);
}

// The inverse of spread, to the nearest position.
int32_t nearest(int64_t x, int32_t min, int32_t max, int64_t a, int64_t b) {
  if (max <= min || b <= a) return min;
  const int64_t span = int64_t(max) - min;
  // Clamping sends a pixel outside a..b to min or max; doubling and adding (b-a) rounds half up.
  // Example: x=155 of 0..10 over 100..200 gives (550*2+100)/200 = 6, and x=154 gives 5.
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
  // The channel starts 8 pixels in from each end, and its width falls to 0 rather than going
  // negative on a bar narrower than 16.
  g.channel = {b.x + kTrackMargin, b.y + 8, std::max<int64_t>(0, b.w - 2 * kTrackMargin), 4};
  g.firstX = b.x + kTrackMargin + kThumbWidth / 2;
  // Kept at or after firstX so a narrow bar never inverts. Example: x=0, w=100 gives firstX 13 and
  // lastX 86.
  g.lastX = std::max(g.firstX, b.right() - kTrackMargin - kThumbWidth / 2 - 1);
  const int64_t centre = g.centreOf(bar.position(), bar.min(), bar.max());
  g.thumb = {centre - kThumbWidth / 2, b.y + 2, kThumbWidth, kThumbHeight};
  g.tickTop = g.thumb.bottom() + 2;
  return g;
}

namespace {

Rect transposed(const Rect& r) { return {r.y, r.x, r.h, r.w}; }

// Lays a bar out as if it were horizontal; a vertical bar is laid out on its transposed bounds.
ScrollBarGeometry scrollLayout(const Rect& bounds, bool vertical, int64_t arrowLength, int64_t thumbLength,
                               int32_t position, int32_t min, int32_t max) {
  const Rect b = vertical ? transposed(bounds) : bounds;
  // At most half the width each, so the two arrows never overlap.
  const int64_t arrow = std::min(arrowLength, b.w / 2);
  ScrollBarGeometry g;
  g.vertical = vertical;
  g.leftArrow = {b.x, b.y, arrow, b.h};
  g.rightArrow = {b.right() - arrow, b.y, arrow, b.h};
  g.track = {b.x + arrow, b.y, std::max<int64_t>(0, b.w - 2 * arrow), b.h};
  const int64_t thumb = std::min(thumbLength, g.track.w);
  // The thumb's left edge runs from the track's start to its end less the thumb, so at max it
  // still lies inside the track.
  g.thumb = {spread(position, min, max, g.track.x, g.track.right() - thumb), b.y, thumb, b.h};
  if (vertical)
    for (Rect* r : {&g.leftArrow, &g.rightArrow, &g.track, &g.thumb}) *r = transposed(*r);
  return g;
}

}  // namespace

int32_t ScrollBarGeometry::positionAt(int64_t along, int32_t min, int32_t max) const {
  // Uses the same span as the layout's thumb, so it inverts the placement made in scrollLayout.
  if (vertical) return nearest(along, min, max, track.y, track.bottom() - thumb.h);
  return nearest(along, min, max, track.x, track.right() - thumb.w);
}

ScrollBarGeometry scrollBarGeometry(const RangeControl& bar, const Rect& b) {
  return scrollLayout(b, false, kArrowWidth, kScrollThumbWidth, bar.position(), bar.min(), bar.max());
}

ScrollBarGeometry autoScrollBarGeometry(const ScrollAxis& axis, const Rect& b, bool vertical) {
  constexpr int64_t kShortestThumb = 8;
  const int64_t length = vertical ? b.h : b.w;
  const int64_t track = std::max<int64_t>(0, length - 2 * kScrollBarThickness);
  // The thumb takes the view's share of the track, at least 8 pixels; the layout then trims it to
  // the track. Example: a 100-pixel track with page 50 of range 200 gives 25. A zero range fills
  // the track.
  const int64_t thumb = axis.range > 0 ? std::max(kShortestThumb, track * axis.page / axis.range) : track;
  return scrollLayout(b, vertical, kScrollBarThickness, thumb, axis.position, 0, axis.max());
}

}  // namespace skid
