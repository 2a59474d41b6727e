// Index: the track bar (channel, ticks, thumb); the scroll bar (arrows, track, thumb); their focus frames.
#include <iterator>

#include "paint/looks.h"
#include "paint/range_geometry.h"

namespace skid::looks {

namespace {

// The track bar's thumb, pointing down at the ticks.
const char* const kThumb[] = {
    "WWWWWWWWWWK",
    "WFFFFFFFFGK",
    "WFFFFFFFFGK",
    "WFFFFFFFFGK",
    "WFFFFFFFFGK",
    "WFFFFFFFFGK",
    "WFFFFFFFFGK",
    "WFFFFFFFFGK",
    "WFFFFFFFFGK",
    "WFFFFFFFFGK",
    "WFFFFFFFFGK",
    "WFFFFFFFFGK",
    "WFFFFFFFFGK",
    "WFFFFFFFFGK",
    "WFFFFFFFFGK",
    "WFFFFFFFFGK",
    ".WFFFFFFGK.",
    "..WFFFFGK..",
    "...WFFGK...",
    "....WGK....",
    ".....K.....",
};

const char* const kLeftArrow[] = {"...B", "..BB", ".BBB", "BBBB", ".BBB", "..BB", "...B"};
const char* const kRightArrow[] = {"B...", "BB..", "BBB.", "BBBB", "BBB.", "BB..", "B..."};
const char* const kUpArrow[] = {"...B...", "..BBB..", ".BBBBB.", "BBBBBBB"};
const char* const kDownArrow[] = {"BBBBBBB", ".BBBBB.", "..BBB..", "...B..."};
constexpr int64_t kArrowW = 4, kArrowH = 7;  // the up and down arrows lie on their side: 7 x 4
constexpr int64_t kTickLength = 3;
constexpr int64_t kThumbFocusInset = 3;  // inside the thumb's two-pixel bevel, a face pixel clear of it

void scrollPart(const Canvas& c, const Rect& r) {
  c.fill(r, shade('F'));
  c.bevel(r, kScrollPart);
}

void arrowButton(const Canvas& c, const Rect& r, const char* const* arrow, bool upright) {
  scrollPart(c, r);
  const int64_t w = upright ? kArrowH : kArrowW, h = upright ? kArrowW : kArrowH;
  c.art(arrow, int(h), r.x + (r.w - w) / 2, r.y + (r.h - h) / 2);
}

}  // namespace

void trackBar(const Canvas& c, const TrackBar& bar, const Rect& r, Color background, bool focused) {
  const TrackBarGeometry g = trackBarGeometry(bar, r);
  c.fill(r, pixelOf(background));
  c.bevel(g.channel, kSunkenField);
  // One tick per position, as long as they stay apart.
  const bool everyPosition = int64_t(bar.max()) - bar.min() <= g.lastX - g.firstX;
  for (int64_t p = bar.min(); p <= bar.max(); p += everyPosition ? 1 : int64_t(bar.max()) - bar.min())
    c.fill({g.centreOf(int32_t(p), bar.min(), bar.max()), g.tickTop, 1, kTickLength}, shade('B'));
  c.art(kThumb, int(std::size(kThumb)), g.thumb.x, g.thumb.y);
  if (focused) focusFrame(c, r);
}

void scrollBar(const Canvas& c, const ScrollBar& bar, const Rect& r, bool focused) {
  const ScrollBarGeometry g = scrollBarGeometry(bar, r);
  scrollBarParts(c, g);
  if (focused) focusFrame(c, g.thumb.inset(kThumbFocusInset));
}

void scrollBarParts(const Canvas& c, const ScrollBarGeometry& g) {
  c.checker(g.track, shade('W'), shade('F'));
  arrowButton(c, g.leftArrow, g.vertical ? kUpArrow : kLeftArrow, g.vertical);
  arrowButton(c, g.rightArrow, g.vertical ? kDownArrow : kRightArrow, g.vertical);
  scrollPart(c, g.thumb);
}

}  // namespace skid::looks
