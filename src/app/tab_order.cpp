/*
 * Decides which controls the keyboard focus reaches and in what order. focusable asks the layout
 * hit test whether a control's own middle lands on that control. tabOrder walks the top-level
 * panels from the frontmost back, then the other top-level controls together, each branch in
 * top-then-left order, and finally collapses each radio group to one stop. radioGroup gives the
 * arrow-key order within a group.
 */
#include "app/tab_order.h"

#include <algorithm>
#include <iterator>
#include <limits>
#include <utility>

#include "app/controls.h"
#include "app/input.h"
#include "app/window.h"

namespace skid {

namespace {

bool isRadio(const Control& c) { return c.kind() == Kind::RadioButton; }

// Siblings only, so that their own coordinates compare.
void sortByPlace(std::vector<Control*>& siblings) {
  // The sort is stable, so controls at the same spot keep their list order. Example: (top 10, left
  // 50) comes before (10, 80), which comes before (20, 0).
  std::stable_sort(siblings.begin(), siblings.end(), [](const Control* a, const Control* b) {
    return std::pair(a->top(), a->left()) < std::pair(b->top(), b->left());
  });
}

// The focusable controls among `siblings` and inside them, in place order.
void walk(const Window& window, std::vector<Control*> siblings, std::vector<Control*>& order) {
  sortByPlace(siblings);
  for (Control* c : siblings) {
    // A hidden control is skipped with all its children. A control that is not focusable, such as
    // a panel, still has its children walked.
    if (!c->visible()) continue;
    if (focusable(window, *c)) order.push_back(c);
    // Children follow their parent directly, so an inner panel's controls stay together.
    walk(window, c->children(), order);
  }
}

// Each radio group keeps one stop, where its first button stands.
std::vector<Control*> oneStopPerGroup(const std::vector<Control*>& order) {
  std::vector<Control*> stops;
  for (Control* c : order) {
    if (!isRadio(*c)) {
      stops.push_back(c);
      continue;
    }
    const auto sameGroup = [c](const Control* other) { return oneStop(*c, *other); };
    // Once a group has its stop, its later buttons are dropped.
    if (std::any_of(stops.begin(), stops.end(), sameGroup)) continue;
    // The whole order is searched, so a checked button found later still becomes the stop, placed
    // where the group's first button stood.
    const auto checked = std::find_if(order.begin(), order.end(), [&](const Control* other) {
      return sameGroup(other) && static_cast<const RadioButton*>(other)->checked();
    });
    stops.push_back(checked != order.end() ? *checked : c);
  }
  return stops;
}

}  // namespace

bool takesFocus(Kind kind) {
  switch (kind) {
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

bool focusable(const Window& window, const Control& c) {
  if (!takesFocus(c.kind()) || !c.enabled()) return false;
  // The middle is computed in 64 bits, and a middle outside int32 range is not focusable.
  const int64_t x = int64_t(c.clientLeft()) + c.width() / 2, y = int64_t(c.clientTop()) + c.height() / 2;
  constexpr int64_t lo = std::numeric_limits<int32_t>::min(), hi = std::numeric_limits<int32_t>::max();
  if (x < lo || x > hi || y < lo || y > hi) return false;
  return controlAt(window, int32_t(x), int32_t(y)) == &c;
}

std::vector<Control*> tabOrder(const Window& window) {
  std::vector<Control*> order, onWindow;
  const std::vector<Control*>& top = window.topLevel();
  // Later top-level controls lie in front, so walking in reverse puts the frontmost panel first.
  for (auto c = top.rbegin(); c != top.rend(); ++c) {
    if ((*c)->kind() == Kind::Panel) walk(window, {*c}, order);
    else onWindow.push_back(*c);
  }
  // The top-level controls that are not panels are walked in one call, so they sort among one
  // another.
  walk(window, onWindow, order);
  return oneStopPerGroup(order);
}

bool oneStop(const Control& a, const Control& b) {
  // Top-level radio buttons share a null parent, so they form one group.
  return &a == &b || (isRadio(a) && isRadio(b) && a.parent() == b.parent());
}

std::vector<Control*> radioGroup(const Window& window, const Control& radio) {
  const std::vector<Control*>& siblings = radio.parent() ? radio.parent()->children() : window.topLevel();
  std::vector<Control*> group;
  std::copy_if(siblings.begin(), siblings.end(), std::back_inserter(group),
               [&](const Control* c) { return isRadio(*c) && focusable(window, *c); });
  sortByPlace(group);
  return group;
}

}  // namespace skid
