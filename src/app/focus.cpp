#include "app/focus.h"

#include <algorithm>
#include <vector>

#include "app/controls.h"
#include "app/input.h"
#include "app/keys.h"
#include "app/window.h"

namespace skid {

namespace {

// The focus the keys moved: the player sees where it went and can type over a field's whole text.
void focusByKey(Window& window, Control& c) {
  window.setFocus(&c);
  if (c.kind() == Kind::Edit) {
    auto& field = static_cast<Edit&>(c);
    field.setCaret(0, false);
    field.setCaret(field.text().size(), true);
  }
  window.showArea(c.clientLeft(), c.clientTop(), c.width(), c.height());
}

void moveFocus(Window& window, bool forwards) {
  const std::vector<Control*> order = tabOrder(window);
  if (order.empty()) return;
  // A radio button the game checked away from keeps its place: the group's stop stands for it.
  const Control* focus = window.focus();
  const auto at =
      std::find_if(order.begin(), order.end(), [focus](const Control* c) { return focus && oneStop(*c, *focus); });
  if (at == order.end()) return focusByKey(window, forwards ? *order.front() : *order.back());
  const size_t i = size_t(at - order.begin()), n = order.size();
  focusByKey(window, *order[forwards ? (i + 1) % n : (i + n - 1) % n]);
}

// Up and Left check the previous button of the group, Down and Right the next, round the ends.
bool radioArrow(App& app, Window& window, Control& radio, int32_t key) {
  const bool back = key == keys::Up || key == keys::Left, on = key == keys::Down || key == keys::Right;
  if (!back && !on) return false;
  const std::vector<Control*> group = radioGroup(window, radio);
  const size_t n = group.size(), i = size_t(std::find(group.begin(), group.end(), &radio) - group.begin());
  Control& next = *group[back ? (i + n - 1) % n : (i + 1) % n];
  clickControl(app, next);
  focusByKey(window, next);
  return true;
}

}  // namespace

bool focusTakesArrows(const Window& window) {
  const Control* focus = window.focus();
  if (!focus || !focusable(window, *focus)) return false;
  switch (focus->kind()) {
    case Kind::Edit:
    case Kind::Memo:
    case Kind::TrackBar:
    case Kind::ScrollBar:
    case Kind::RadioButton:
      return true;
    default:
      return false;
  }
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
  if (!focus || !focusable(window, *focus)) return false;
  const Kind kind = focus->kind();
  if (kind == Kind::RadioButton && radioArrow(app, window, *focus, key)) return true;
  const bool presses = (key == keys::Space && (kind == Kind::Button || kind == Kind::CheckBox)) ||
                       (key == keys::Return && kind == Kind::Button);
  if (presses) clickControl(app, *focus);
  return presses;
}

}  // namespace skid
