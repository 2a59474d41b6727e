#include "paint/scene.h"

#include <string_view>

#include "app/control.h"
#include "app/window.h"
#include "paint/fonts.h"

namespace skid {

namespace {

struct Candidate {
  const Control* control;
  Rect bounds;
};

Rect boundsOf(const Control& c, int64_t originX, int64_t originY) {
  const int64_t x = originX + c.left(), y = originY + c.top();
  if (c.kind() == Kind::Label) return labelBounds(c, x, y);
  return {x, y, c.width(), c.height()};
}

bool coveredByLater(const std::vector<Candidate>& layered, size_t index, const Rect& shown) {
  for (size_t j = layered.size(); j-- > index + 1;) {
    if (!layered[j].control->windowed()) break;  // the windowed layer comes last
    if (layered[j].bounds.contains(shown)) return true;
  }
  return false;
}

void collect(const std::vector<Control*>& children, int64_t originX, int64_t originY, const Rect& clip,
             Color background, std::vector<Placed>& out) {
  std::vector<Candidate> layered;
  for (bool windowedLayer : {false, true})
    for (const Control* c : children)
      if (c->visual() && c->visible() && c->windowed() == windowedLayer)
        layered.push_back({c, boundsOf(*c, originX, originY)});

  for (size_t i = 0; i < layered.size(); ++i) {
    const auto& [c, bounds] = layered[i];
    const Rect shown = bounds.intersect(clip);
    if (shown.empty() || coveredByLater(layered, i, shown)) continue;
    out.push_back({c, bounds, clip, background});
    if (c->windowed() && !c->children().empty()) collect(c->children(), bounds.x, bounds.y, shown, c->color(), out);
  }
}

}  // namespace

Rect labelBounds(const Control& label, int64_t x, int64_t y) {
  const std::string_view text = label.text().empty() ? std::string_view(" ") : std::string_view(label.text());
  return {x, y, fonts::textWidth(label.style(), text), fonts::lineHeight(label.style())};
}

std::vector<Placed> visibleControls(const Window& window) {
  std::vector<Placed> out;
  out.reserve(window.all().size());
  // The view's scroll positions shift every control; the bars themselves lie outside the client area.
  collect(window.topLevel(), -int64_t(window.horzScrollBar().position), -int64_t(window.vertScrollBar().position),
          {0, 0, window.clientWidth(), window.clientHeight()}, window.color(), out);
  return out;
}

}  // namespace skid
