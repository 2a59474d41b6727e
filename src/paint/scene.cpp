#include "paint/scene.h"

#include "app/control.h"
#include "app/window.h"

namespace skid {

namespace {

bool shows(const Control& c, bool windowedLayer) { return c.visual() && c.visible() && c.windowed() == windowedLayer; }

// One walk of the tree. The windowed siblings of every parent on the way down are kept on one
// stack with their bounds, worked out once for all the controls they may cover.
class Walk {
 public:
  Walk(LabelSizes& labels, std::vector<Placed>& out) : labels_(labels), out_(out) {}

  void children(const std::vector<Control*>& children, int64_t originX, int64_t originY, const Rect& clip,
                Color background) {
    Level level{clip, background, windowed_.size(), 0, {}};
    for (const Control* c : children)
      if (shows(*c, true)) {
        const Rect bounds = boundsOf(*c, originX, originY);
        level.reach = windowed_.size() == level.first ? bounds : level.reach.around(bounds);
        windowed_.push_back({c, bounds});
      }
    level.end = windowed_.size();
    // Every windowed sibling lies above the sprites and labels; of the windowed, the later above.
    for (const Control* c : children)
      if (shows(*c, false)) place(*c, boundsOf(*c, originX, originY), level, level.first);
    for (size_t i = level.first; i < level.end; ++i) {
      const auto [c, bounds] = windowed_[i];  // a copy: the walk below grows the stack
      if (place(*c, bounds, level, i + 1) && !c->children().empty())
        this->children(c->children(), bounds.x, bounds.y, out_.back().shown, c->color());
    }
    windowed_.resize(level.first);
  }

 private:
  struct Windowed {
    const Control* control;
    Rect bounds;
  };

  // The children of one parent: what they may paint, what they stand on, and their windowed ones.
  struct Level {
    Rect clip;
    Color background;
    size_t first, end;  // the windowed children: windowed_[first, end)
    Rect reach;         // around all of those
  };

  Rect boundsOf(const Control& c, int64_t originX, int64_t originY) {
    const int64_t x = originX + c.left(), y = originY + c.top();
    if (c.kind() == Kind::Label) return labels_.boundsOf(c, x, y);
    return {x, y, c.width(), c.height()};
  }

  // Whether it shows: some of it lies inside the clip, and no windowed sibling from windowed_[above]
  // on hides all of that.
  bool place(const Control& c, const Rect& bounds, const Level& level, size_t above) {
    const Rect shown = bounds.intersect(level.clip);
    if (shown.empty()) return false;
    if (level.reach.contains(shown))
      for (size_t i = above; i < level.end; ++i)
        if (windowed_[i].bounds.contains(shown)) return false;
    out_.push_back({&c, bounds, level.clip, shown, level.background});
    return true;
  }

  LabelSizes& labels_;
  std::vector<Placed>& out_;
  std::vector<Windowed> windowed_;
};

}  // namespace

void visibleControls(const Window& window, LabelSizes& labels, std::vector<Placed>& scene) {
  scene.clear();
  // The view's scroll positions shift every control; the bars themselves lie outside the client area.
  Walk(labels, scene)
      .children(window.topLevel(), -int64_t(window.horzScrollBar().position),
                -int64_t(window.vertScrollBar().position), {0, 0, window.clientWidth(), window.clientHeight()},
                window.color());
}

}  // namespace skid
