#include "app/window.h"

#include <algorithm>

namespace skid {

Control* Window::find(std::string_view name) const {
  auto it = byName_.find(std::string(name));
  return it == byName_.end() ? nullptr : it->second;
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
  const ScrollView& now = scrollView();
  const int32_t clampedX = std::clamp(x, 0, now.horz.max()), clampedY = std::clamp(y, 0, now.vert.max());
  if (clampedX == now.horz.position && clampedY == now.vert.position) return;
  scroll_.horz.position = clampedX;
  scroll_.vert.position = clampedY;
  touch();
}

}  // namespace skid
