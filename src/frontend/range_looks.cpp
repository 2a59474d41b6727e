// Index: the track bar (channel, ticks, thumb); the scroll bar (arrows, track, thumb).
#include <iterator>

#include "frontend/looks.h"
#include "frontend/range_geometry.h"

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
// These match the arrow art: 4 characters wide and 7 rows high.
constexpr int64_t kArrowW = 4, kArrowH = 7;
constexpr int64_t kTickLength = 3;

void scrollPart(const Canvas& c, const Rect& r) {
  c.fill(r, shade('F'));
  c.bevel(r, kScrollPart);
}

void arrowButton(const Canvas& c, const Rect& r, const char* const* arrow) {
  scrollPart(c, r);
  // The arrow is centred in its button by integer halving.
  c.art(arrow, int(kArrowH), r.x + (r.w - kArrowW) / 2, r.y + (r.h - kArrowH) / 2);
}

}  // namespace

// The geometry comes from the same function the pointer input hit-tests with.
void trackBar(const Canvas& c, const TrackBar& bar, const Rect& r, Color background) {
  const TrackBarGeometry g = trackBarGeometry(bar, r);
  c.fill(r, pixelOf(background));
  c.bevel(g.channel, kSunkenField);
  // One tick per position, as long as they stay apart.
  const bool everyPosition = int64_t(bar.max()) - bar.min() <= g.lastX - g.firstX;
  // The stride is 1 when positions are at least a pixel apart. Otherwise it is max − min, which
  // draws only the two ends. For example, a range of 0 to 100 on a 73-pixel span gets ticks at 0
  // and 100 only.
  for (int64_t p = bar.min(); p <= bar.max(); p += everyPosition ? 1 : int64_t(bar.max()) - bar.min())
    c.fill({g.centreOf(int32_t(p), bar.min(), bar.max()), g.tickTop, 1, kTickLength}, shade('B'));
  c.art(kThumb, int(std::size(kThumb)), g.thumb.x, g.thumb.y);
}

// The track goes first, then the arrows, then the thumb on top.
void scrollBar(const Canvas& c, const ScrollBar& bar, const Rect& r) {
  const ScrollBarGeometry g = scrollBarGeometry(bar, r);
  c.checker(g.track, shade('W'), shade('F'));
  arrowButton(c, g.leftArrow, kLeftArrow);
  arrowButton(c, g.rightArrow, kRightArrow);
  scrollPart(c, g.thumb);
}

}  // namespace skid::looks
