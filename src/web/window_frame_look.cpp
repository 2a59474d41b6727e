#include "web/window_frame_look.h"

#include <algorithm>
#include <array>
#include <iterator>

#include "app/frame_metrics.h"
#include "app/window.h"
#include "paint/looks.h"

namespace skid {

namespace {

// The window edge, from the outside in: light over dark, then white over grey.
constexpr std::string_view kWindowEdge = "LKWG";

constexpr TextStyle kCaptionStyle{.face = Face::SansSerif, .px = 11, .bold = true, .color = colors::White};

constexpr const char* kCross[] = {
    "BB....BB",
    ".BB..BB.",
    "..BBBB..",
    "...BB...",
    "..BBBB..",
    ".BB..BB.",
    "BB....BB",
};
constexpr int64_t kCrossWidth = 8, kCrossHeight = int64_t(std::size(kCross));

// The caption bar, inside the border; one face-coloured line parts it from the picture below.
Rect captionBar(const FrameMetrics& f, const Rect& outer) {
  return {outer.x + f.border, outer.y + f.border, outer.w - 2 * f.border, f.caption - 1};
}

// The frame around the picture, in four strips: above it (border and caption bar), below it, and
// either side of it. The picture's own place is left alone.
std::array<Rect, 4> frameStrips(const FrameMetrics& f, const Rect& outer) {
  const int64_t top = f.border + f.caption, side = f.border;
  const int64_t inside = std::max<int64_t>(0, outer.h - top - side);
  return {Rect{outer.x, outer.y, outer.w, top}, Rect{outer.x, outer.y + top + inside, outer.w, side},
          Rect{outer.x, outer.y + top, side, inside}, Rect{outer.right() - side, outer.y + top, side, inside}};
}

}  // namespace

Rect closeBox(const Window& w, const Rect& outer) {
  const FrameMetrics f = classicFrame(w.borderStyle());
  if (f.caption == 0) return {};
  const Rect bar = captionBar(f, outer);
  const int64_t h = bar.h - 3, width = h + 2;
  return {bar.right() - 2 - width, bar.y + 2, width, h};
}

void paintWindowFrame(const Canvas& c, const Window& w, const Rect& outer) {
  const FrameMetrics f = classicFrame(w.borderStyle());
  if (f.border == 0 && f.caption == 0) return;
  for (const Rect& strip : frameStrips(f, outer)) c.fill(strip, shade('F'));
  c.bevel(outer, kWindowEdge);
  if (f.caption == 0) return;

  const Rect bar = captionBar(f, outer);
  c.fill(bar, shade('N'));
  const Rect box = closeBox(w, outer);
  looks::caption(c.within(bar), kCaptionStyle, w.caption, {bar.x + 2, bar.y, box.x - bar.x - 4, bar.h}, true);
  c.fill(box, shade('F'));
  c.bevel(box, looks::kPushButton);
  c.within(box.inset(2)).art(kCross, int(kCrossHeight), box.x + (box.w - kCrossWidth) / 2,
                             box.y + (box.h - kCrossHeight) / 2);
}

}  // namespace skid
