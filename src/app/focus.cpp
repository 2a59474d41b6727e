#include "app/focus.h"

#include <algorithm>
#include <iterator>
#include <limits>

#include "app/control.h"
#include "app/input.h"
#include "app/keys.h"
#include "app/window.h"

namespace skid {

namespace {

bool takesFocus(Kind k) {
  switch (k) {
    case Kind::Button:
    case Kind::CheckBox:
    case Kind::RadioButton:
    case Kind::Edit:
    case Kind::Memo:
    case Kind::TrackBar:
    case Kind::ScrollBar:
      return true;
    default:
      return false;
  }
}

// Seen and reachable where the player would click it. The layout's own coordinates, not the
// view's: scrolling the window must not reorder Tab.
bool candidate(const Window& window, const Control& c) {
  if (!takesFocus(c.kind()) || !c.enabled()) return false;
  const int64_t x = int64_t(c.clientLeft()) + c.width() / 2, y = int64_t(c.clientTop()) + c.height() / 2;
  constexpr int64_t lo = std::numeric_limits<int32_t>::min(), hi = std::numeric_limits<int32_t>::max();
  if (x < lo || x > hi || y < lo || y > hi) return false;
  return controlAt(window, int32_t(x), int32_t(y)) == &c;
}

const Control* topLevelOf(const Control& c) {
  const Control* top = &c;
  while (top->parent()) top = top->parent();
  return top;
}

void moveFocus(Window& window, bool forwards) {
  const std::vector<Control*> order = tabOrder(window);
  if (order.empty()) return;
  const auto at = std::find(order.begin(), order.end(), window.focus());
  if (at == order.end()) {
    window.setFocus(forwards ? order.front() : order.back());
    return;
  }
  const size_t i = size_t(at - order.begin()), n = order.size();
  window.setFocus(order[forwards ? (i + 1) % n : (i + n - 1) % n]);
}

}  // namespace

std::vector<Control*> tabOrder(const Window& window) {
  std::vector<Control*> reachable;
  for (const auto& c : window.all())
    if (candidate(window, *c)) reachable.push_back(c.get());
  // Grouped by the control on the client area they belong to, the one in front first: among
  // those, later lies above earlier, and sprites and labels (drawn beneath) hold no such controls.
  std::vector<Control*> order;
  order.reserve(reachable.size());
  for (auto group = window.topLevel().rbegin(); group != window.topLevel().rend(); ++group)
    std::copy_if(reachable.begin(), reachable.end(), std::back_inserter(order),
                 [group](const Control* c) { return topLevelOf(*c) == *group; });
  return order;
}

bool focusKey(App& app, Window& window, int32_t keyWithFlags) {
  if (keyWithFlags & (keys::Ctrl | keys::Alt)) return false;
  const int32_t key = keyWithFlags & ~keys::Shift;
  if (key == keys::Tab) {
    moveFocus(window, !(keyWithFlags & keys::Shift));
    return true;
  }
  // A focus left on a control that has since been hidden, covered or disabled presses nothing.
  Control* focus = window.focus();
  if (!focus || !candidate(window, *focus)) return false;
  const bool presses = (key == keys::Space && (focus->kind() == Kind::Button || focus->kind() == Kind::CheckBox)) ||
                       (key == keys::Return && focus->kind() == Kind::Button);
  if (presses) clickControl(app, *focus);
  return presses;
}

}  // namespace skid
