#include "paint/frame.h"

#include <algorithm>

#include "app/menu.h"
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

// Joins areas that touch, so that no pixel is painted twice and the list stays short.
std::vector<Rect> joined(std::vector<Rect> areas) {
  for (bool merged = true; merged;) {
    merged = false;
    for (size_t i = 0; i < areas.size() && !merged; ++i)
      for (size_t j = i + 1; j < areas.size(); ++j)
        if (touching(areas[i], areas[j])) {
          areas[i] = areas[i].around(areas[j]);
          areas.erase(areas.begin() + long(j));
          merged = true;
          break;
        }
  }
  if (areas.size() > kMaxAreas) {
    Rect all = areas.front();
    for (const Rect& r : areas) all = all.around(r);
    areas = {all};
  }
  return areas;
}

}  // namespace

std::vector<Rect> Frame::update(const Window& window) {
  ++updates_;
  std::swap(scene_, lastScene_);
  visibleControls(window, labels_, scene_);
  const std::vector<Rect> changed = differences(window);
  const WindowLook look = lookOf(window);
  const int menu = menuBarHeight(window);
  whole_ = {0, 0, std::max(1, window.areaWidth()), std::max(1, menu + window.areaHeight())};

  std::vector<Rect> areas;
  if (!valid_ || look != look_ || menuBarChanged(window)) {
    areas = {whole_};
  } else {
    for (const Rect& r : joined(changed))
      if (const Rect area = Rect{r.x, r.y + menu, r.w, r.h}.intersect(whole_); !area.empty()) areas.push_back(area);
  }
  look_ = look;
  seenChanges_ = window.controlChanges();
  valid_ = true;
  return areas;
}

void Frame::paint(const Window& window, const Rect& area, Pixmap& target, int64_t x, int64_t y) const {
  if (const Rect inside = area.intersect(whole_); !inside.empty()) paintArea(window, scene_, inside, target, x, y);
}

// Where this scene differs from the last one shown: every control that appeared, went, moved,
// changed its clip or what it stands on, or was marked changed, at both its places. Keeps where
// each stands now for the next update.
std::vector<Rect> Frame::differences(const Window& window) {
  std::vector<Rect> areas;
  const auto add = [&](const Rect& r) {
    if (!r.empty()) areas.push_back(r);
  };
  kept_.resize(std::max(kept_.size(), window.all().size()));
  size_t stayed = 0;  // of the last scene's controls
  for (const Placed& now : scene_) {
    Kept& kept = kept_[now.control->formIndex()];
    const Placed& before = kept.placed;
    if (kept.update + 1 != updates_) {
      add(now.shown);
      kept.placed = now;
    } else {
      ++stayed;
      if (before.bounds != now.bounds || before.clip != now.clip || before.background != now.background ||
          now.control->changed() > seenChanges_) {
        add(before.shown);
        add(now.shown);
        kept.placed = now;
      }
    }
    kept.update = updates_;
  }
  if (stayed < lastScene_.size())
    for (const Placed& before : lastScene_)
      if (kept_[before.control->formIndex()].update != updates_) add(before.shown);
  return areas;
}

Frame::WindowLook Frame::lookOf(const Window& window) {
  const ScrollAxis &horz = window.horzScrollBar(), &vert = window.vertScrollBar();
  // A hidden bar's range and position show nowhere.
  return {.areaWidth = window.areaWidth(),
          .areaHeight = window.areaHeight(),
          .horzBar = horz.visible,
          .vertBar = vert.visible,
          .horzRange = horz.visible ? horz.range : 0,
          .vertRange = vert.visible ? vert.range : 0,
          .horzPosition = horz.visible ? horz.position : 0,
          .vertPosition = vert.visible ? vert.position : 0,
          .color = window.color(),
          .focus = window.focus(),
          .menu = window.menu()};
}

// The menu bar is part of the window's own look: a change of one of its items repaints everything.
bool Frame::menuBarChanged(const Window& window) const {
  if (!window.menu()) return false;
  for (const Control* item : window.menu()->children())
    if (item->changed() > seenChanges_) return true;
  return false;
}

void Frame::release() {
  scene_ = {};
  lastScene_ = {};
  kept_ = {};
  labels_ = {};
  valid_ = false;
}

}  // namespace skid
