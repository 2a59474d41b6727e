/*
 * Window members for name lookup, covering checks and the scroll view. The scroll view is
 * recomputed lazily whenever version_ differs from scrollVersion_. moveView clamps the positions
 * and calls touch() when they change, and scrollTo also stamps the time of the player's own
 * scrolling.
 */
#include "app/window.h"

#include <algorithm>

#include "timing/scheduler.h"

namespace skid {

Control* Window::find(std::string_view name) const {
  auto it = byName_.find(std::string(name));
  return it == byName_.end() ? nullptr : it->second;
}

// True only for a top-level branch whose whole rectangle lies inside a later visible windowed
// control. The edges are compared in 64 bits.
bool Window::coversWhole(const Control& branch) const {
  const auto contains = [](const Control& outer, const Control& inner) {
    return int64_t(inner.left()) >= outer.left() && int64_t(inner.top()) >= outer.top() &&
           int64_t(inner.left()) + inner.width() <= int64_t(outer.left()) + outer.width() &&
           int64_t(inner.top()) + inner.height() <= int64_t(outer.top()) + outer.height();
  };
  const auto later = std::find(top_.begin(), top_.end(), &branch);
  if (later == top_.end()) return false;
  // A control later in top_ lies in front of the branch.
  return std::any_of(later + 1, top_.end(), [&](const Control* c) {
    return c->visual() && c->windowed() && c->visible() && contains(*c, branch);
  });
}

const ScrollView& Window::scrollView() const {
  if (scrollVersion_ != version_) {
    // A range that shrank keeps the view inside it from then on, as a real scroll bar does.
    scroll_ = layoutScrollView(*this, areaWidth_, areaHeight_, scroll_.horz.position, scroll_.vert.position);
    scrollVersion_ = version_;
  }
  return scroll_;
}

void Window::scrollTo(int32_t x, int32_t y) {
  // Even a push against the end of a bar is the player taking the view.
  notePlayerView();
  moveView(x, y);
}

void Window::showArea(int64_t x, int64_t y, int64_t w, int64_t h) {
  const ScrollView& now = scrollView();
  // No player stamp is taken here, so following the car does not count as the player taking the
  // view.
  moveView(positionShowing(now.horz, x, w), positionShowing(now.vert, y, h));
}

// Without a clock the stamp is 0.
void Window::notePlayerView() { playerViewUs_ = clock_ ? clock_->nowUs() : 0; }

void Window::moveView(int32_t x, int32_t y) {
  const ScrollView& now = scrollView();
  const int32_t clampedX = std::clamp(x, 0, now.horz.max()), clampedY = std::clamp(y, 0, now.vert.max());
  // An unchanged view skips touch(), so the scroll view is not marked stale for nothing.
  if (clampedX == now.horz.position && clampedY == now.vert.position) return;
  scroll_.horz.position = clampedX;
  scroll_.vert.position = clampedY;
  touch();
}

}  // namespace skid
