#include "paint/frame.h"

#include <algorithm>

#include "app/window.h"
#include "paint/painter.h"
#include "paint/scene.h"

namespace skid {

namespace {

// Beyond this many separate areas one area around them all is cheaper to handle.
constexpr size_t kMaxAreas = 24;

bool touching(const Rect& a, const Rect& b) {
  return a.x <= b.right() && b.x <= a.right() && a.y <= b.bottom() && b.y <= a.bottom();
}

Rect around(const Rect& a, const Rect& b) {
  const int64_t l = std::min(a.x, b.x), t = std::min(a.y, b.y);
  return {l, t, std::max(a.right(), b.right()) - l, std::max(a.bottom(), b.bottom()) - t};
}

// Joins areas that touch, so that no pixel is painted twice and the list stays short.
std::vector<Rect> joined(std::vector<Rect> areas) {
  for (bool merged = true; merged;) {
    merged = false;
    for (size_t i = 0; i < areas.size() && !merged; ++i)
      for (size_t j = i + 1; j < areas.size(); ++j)
        if (touching(areas[i], areas[j])) {
          areas[i] = around(areas[i], areas[j]);
          areas.erase(areas.begin() + long(j));
          merged = true;
          break;
        }
  }
  if (areas.size() > kMaxAreas) {
    Rect all = areas.front();
    for (const Rect& r : areas) all = around(all, r);
    areas = {all};
  }
  return areas;
}

// Where the two frames differ: every control that appeared, went or changed, at both its places.
std::vector<Rect> differences(const auto& before, const auto& after) {
  std::vector<Rect> areas;
  const auto add = [&](const Rect& r) {
    if (!r.empty()) areas.push_back(r);
  };
  auto b = before.begin(), a = after.begin();
  while (b != before.end() || a != after.end()) {
    if (a == after.end() || (b != before.end() && b->control < a->control)) {
      add((b++)->shown);
    } else if (b == before.end() || a->control < b->control) {
      add((a++)->shown);
    } else {
      if (a->look != b->look) {
        add(b->shown);
        add(a->shown);
      }
      ++a, ++b;
    }
  }
  return areas;
}

}  // namespace

std::vector<Rect> Frame::update(const Window& window) {
  std::vector<Drawn> now;
  for (const Placed& p : visibleControls(window)) now.push_back({p.control, p.bounds.intersect(p.clip), controlLook(p)});
  std::sort(now.begin(), now.end(), [](const Drawn& x, const Drawn& y) { return x.control < y.control; });
  const uint64_t look = windowLook(window);
  const int menu = menuBarHeight(window);

  std::vector<Rect> areas;
  if (!valid_ || look != windowLook_) {
    paintWhole(window);
    areas = {{0, 0, picture_.width, picture_.height}};
  } else {
    const Rect whole{0, 0, picture_.width, picture_.height};
    for (const Rect& r : joined(differences(drawn_, now))) {
      const Rect area = Rect{r.x, r.y + menu, r.w, r.h}.intersect(whole);
      if (area.empty()) continue;
      paintArea(window, picture_, area);
      areas.push_back(area);
    }
  }
  drawn_ = std::move(now);
  windowLook_ = look;
  valid_ = true;
  return areas;
}

// Into the picture kept when the size stays; a new one only after the old one is gone, so that a
// window never holds two.
void Frame::paintWhole(const Window& window) {
  const int width = std::max(1, window.areaWidth());
  const int height = std::max(1, menuBarHeight(window) + window.areaHeight());
  if (picture_.width != width || picture_.height != height) {
    picture_ = Pixmap();
    picture_ = Pixmap(width, height);
  }
  paintArea(window, picture_, {0, 0, width, height});
}

void Frame::release() {
  if (!valid_ && picture_.pixels.empty()) return;  // nothing held
  picture_ = Pixmap();
  drawn_ = {};
  valid_ = false;
}

}  // namespace skid
