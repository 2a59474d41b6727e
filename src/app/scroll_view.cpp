#include "app/scroll_view.h"

#include <algorithm>
#include <limits>

#include "app/control.h"
#include "app/window.h"

namespace skid {

namespace {

struct Extent {
  int32_t right = 0, bottom = 0;
};

// How far the visible controls on the client area reach (children stay inside their parents).
Extent extentOf(const Window& window) {
  int64_t right = 0, bottom = 0;
  for (const Control* c : window.topLevel()) {
    if (!c->visual() || !c->visible()) continue;
    right = std::max(right, int64_t(c->left()) + c->width());
    bottom = std::max(bottom, int64_t(c->top()) + c->height());
  }
  constexpr int64_t most = std::numeric_limits<int32_t>::max();
  return {int32_t(std::min(right, most)), int32_t(std::min(bottom, most))};
}

// A dialog frame holds exactly what it was designed to show: the small start window keeps its
// blank cover panel and gets no bars, however far the hidden game beyond it reaches.
bool scrolls(const Window& window) { return window.autoScroll() && window.borderStyle() != BorderStyle::Dialog; }

}  // namespace

int32_t positionShowing(const ScrollAxis& axis, int64_t start, int64_t length) {
  int64_t position = axis.position;
  if (start + length > position + axis.page) position = start + length - axis.page;
  if (start < position) position = start;
  return int32_t(std::clamp<int64_t>(position, 0, axis.max()));
}

ScrollView layoutScrollView(const Window& window, int32_t areaWidth, int32_t areaHeight, int32_t wantX,
                            int32_t wantY) {
  ScrollView v;
  const Extent reach = scrolls(window) ? extentOf(window) : Extent{};
  // One bar can make room for the other one necessary: settle both.
  bool horz = false, vert = false;
  for (int round = 0; round < 2; ++round) {
    horz = reach.right > areaWidth - (vert ? kScrollBarThickness : 0);
    vert = reach.bottom > areaHeight - (horz ? kScrollBarThickness : 0);
  }
  v.clientWidth = std::max(0, areaWidth - (vert ? kScrollBarThickness : 0));
  v.clientHeight = std::max(0, areaHeight - (horz ? kScrollBarThickness : 0));
  v.horz = {horz, reach.right, v.clientWidth, 0};
  v.vert = {vert, reach.bottom, v.clientHeight, 0};
  v.horz.position = std::clamp(wantX, 0, v.horz.max());
  v.vert.position = std::clamp(wantY, 0, v.vert.max());
  return v;
}

}  // namespace skid
