// Where the parts of a track bar and a scroll bar lie, for drawing them and for the mouse.
#pragma once
#include <cstdint>

#include "paint/canvas.h"

namespace skid {

class RangeControl;
struct ScrollAxis;

// A horizontal track bar with its ticks below: a sunken channel, a thumb pointing down at the
// ticks, one tick per position.
struct TrackBarGeometry {
  Rect channel;
  Rect thumb;       // body and point together
  int64_t tickTop;  // the ticks hang below the thumb
  int64_t firstX, lastX;  // the centres of the thumb at Min and at Max

  int64_t centreOf(int32_t position, int32_t min, int32_t max) const;
  // The position whose thumb centre lies nearest to x.
  int32_t positionAt(int64_t x, int32_t min, int32_t max) const;
};

TrackBarGeometry trackBarGeometry(const RangeControl& bar, const Rect& bounds);

// A scroll bar: an arrow button at each end, the track between, the thumb on it. A vertical bar
// has its "left" arrow at the top and its "right" arrow at the bottom.
struct ScrollBarGeometry {
  bool vertical = false;
  Rect leftArrow, rightArrow, track, thumb;

  // The position that puts the thumb's leading edge (left, or top on a vertical bar) at `along`.
  int32_t positionAt(int64_t along, int32_t min, int32_t max) const;
};

// The scroll bar control: horizontal, with a thumb of fixed size.
ScrollBarGeometry scrollBarGeometry(const RangeControl& bar, const Rect& bounds);

// A window's automatic scroll bar: square arrows, a thumb as long as the view's share of the range.
ScrollBarGeometry autoScrollBarGeometry(const ScrollAxis& axis, const Rect& bounds, bool vertical);

}  // namespace skid
