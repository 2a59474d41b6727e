/*
 * Routes the player's input into the control model. Hit testing walks a window's top-level
 * controls from front to back. A click gives the focus first and then runs the action for the
 * control's kind. A key-down tries menu shortcuts, then the focus keys, then the focused Edit or
 * Memo. hitTest adds the scroll positions to turn client pixels into layout pixels, and
 * unreachableReason goes down that same path to explain why a click at a control's middle would
 * miss it.
 */
#include "app/input.h"

#include <algorithm>

#include "app/app.h"
#include "app/controls.h"
#include "app/focus.h"
#include "app/keys.h"
#include "app/menu.h"
#include "app/tab_order.h"
#include "app/window.h"

namespace skid {

namespace {

bool contains(const Control& c, int32_t x, int32_t y) {
  return x >= c.left() && y >= c.top() && x < c.left() + c.width() && y < c.top() + c.height();
}

Control* hitAmong(const std::vector<Control*>& children, int32_t x, int32_t y) {
  // Two passes: windowed controls first, then the rest, so a windowed control wins over a sprite
  // or label of the same parent at the same point. Within each pass, siblings are scanned from
  // last to first, so later ones lie on top.
  for (bool windowedLayer : {true, false}) {
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
      Control* c = *it;
      if (!c->visual() || !c->visible() || c->windowed() != windowedLayer || !contains(*c, x, y)) continue;
      // The search only descends into a control that contains the point, which clips children to
      // their parent. Coordinates become relative to the parent, and when no child is hit the
      // parent itself is the answer.
      if (Control* inner = hitAmong(c->children(), x - c->left(), y - c->top())) return inner;
      return c;
    }
  }
  return nullptr;
}

// Depth first, in item order, hidden items included.
MenuItem* findShortcut(MenuItem& item, int32_t value) {
  for (Control* child : item.children()) {
    // Every child of a menu item is taken to be a MenuItem, and the cast does not check it.
    auto* sub = static_cast<MenuItem*>(child);
    if (sub->shortcut() == value) return sub;
    if (MenuItem* found = findShortcut(*sub, value)) return found;
  }
  return nullptr;
}

// The item and each of its ancestors must be enabled, so a shortcut under a disabled submenu does
// nothing.
bool enabledPath(const Control* item) {
  for (; item; item = item->parent())
    if (!item->enabled()) return false;
  return true;
}

void editKey(Edit& e, int32_t key) {
  const bool shift = key & keys::Shift;
  // Only the exact Ctrl+A value selects all. Ctrl+Shift+A falls through to the switch, where 'A'
  // has no case.
  if (key == (keys::Ctrl | 'A')) {  // select all, the caret at the end as after typing
    e.setCaret(0, false);
    // The second argument carries the Shift state: the caret is first set at 0 without extending,
    // then extended to the end.
    e.setCaret(e.text().size(), true);
    return;
  }
  // The modifiers are masked off, so Ctrl+Left moves like Left, and only Shift decides whether the
  // selection grows.
  switch (key & ~(keys::Shift | keys::Ctrl | keys::Alt)) {
    case keys::Back: e.eraseBack(); break;
    case keys::Delete: e.eraseForward(); break;
    case keys::Left: e.setCaret(e.caret() > 0 ? e.caret() - 1 : 0, shift); break;
    case keys::Right: e.setCaret(e.caret() + 1, shift); break;
    case keys::Home: e.setCaret(0, shift); break;
    case keys::End: e.setCaret(e.text().size(), shift); break;
    default: break;
  }
}

void memoKey(Memo& m, int32_t key) {
  switch (key & ~(keys::Shift | keys::Ctrl | keys::Alt)) {
    case keys::Back: m.eraseBack(); break;
    // Return becomes a line break only in a memo; editKey has no case for it.
    case keys::Return: m.insert("\n"); break;
    case keys::Left: m.setCaret(m.caret() > 0 ? m.caret() - 1 : 0); break;
    case keys::Right: m.setCaret(m.caret() + 1); break;
    default: break;
  }
}

}  // namespace

Control* controlAt(const Window& window, int32_t x, int32_t y) { return hitAmong(window.topLevel(), x, y); }

Control* hitTest(const Window& window, int32_t x, int32_t y) {
  // The client area is what is left after the bars, so a point on a bar misses even where the
  // layout reaches.
  if (x < 0 || y < 0 || x >= window.clientWidth() || y >= window.clientHeight()) return nullptr;
  // With the horizontal bar at 100, a click at client x 10 tests layout x 110.
  return controlAt(window, x + window.horzScrollBar().position, y + window.vertScrollBar().position);
}

std::string unreachableReason(const Window& window, const Control& c) {
  if (!window.visible()) return "window " + window.name() + " is hidden";
  if (!c.visual()) return c.name() + " is not on screen";
  if (!c.visible()) return c.name() + " is hidden";
  for (const Control* p = c.parent(); p; p = p->parent())
    if (!p->visible()) return c.name() + " lies in hidden " + p->name();
  // The middle is computed in 64 bits before the scroll is taken off. Example: clientLeft 300 and
  // width 81 give 340, and with the bar at 200 that is 140.
  const int64_t x = int64_t(c.clientLeft()) + c.width() / 2 - window.horzScrollBar().position;
  const int64_t y = int64_t(c.clientTop()) + c.height() / 2 - window.vertScrollBar().position;
  if (x < 0 || y < 0 || x >= window.clientWidth() || y >= window.clientHeight())
    return c.name() + " lies outside the client area";
  // The bounds check above keeps both values inside int32 before they are narrowed.
  const Control* hit = hitTest(window, int32_t(x), int32_t(y));
  // A disabled control that is also covered reports the cover, because the disabled check comes
  // last.
  if (hit != &c) return c.name() + " is covered by " + (hit ? hit->name() : std::string("nothing"));
  if (!c.enabled()) return c.name() + " is disabled";
  return "";
}

void clickControl(App& app, Control& c) {
  if (!c.enabled()) return;
  // The focus first: a handler that hides the button leaves the focus there, and the next Tab
  // starts over.
  if (takesFocus(c.kind())) c.window().setFocus(&c);
  switch (c.kind()) {
    case Kind::Button: app.runEvent(c.onClick()); break;
    case Kind::CheckBox:  // the flip runs the box's OnClick, so it is an event of its own
      // The flip is wrapped in a Handler so that the app runs it as one event, with the control's
      // address as its argument.
      app.runEvent(Handler{[](void* box) { static_cast<CheckBox*>(box)->click(); }, &c});
      break;
    case Kind::RadioButton: static_cast<RadioButton&>(c).click(); break;
    default: break;
  }
}

bool keyDown(App& app, Window& window, int32_t keyWithFlags) {
  if (MenuItem* root = window.menu()) {
    if (MenuItem* item = findShortcut(*root, keyWithFlags)) {
      // A disabled shortcut still consumes its key, because the return below happens either way.
      if (enabledPath(item)) app.runEvent(item->onClick());
      return true;
    }
  }
  // Keys handled by the focus still return false, since no shortcut took them.
  if (focusKey(app, window, keyWithFlags)) return false;
  Control* focus = window.focus();
  // A disabled focused control receives no keys.
  if (!focus || !focus->enabled()) return false;
  if (focus->kind() == Kind::Edit) editKey(static_cast<Edit&>(*focus), keyWithFlags);
  if (focus->kind() == Kind::Memo) memoKey(static_cast<Memo&>(*focus), keyWithFlags);
  return false;
}

void typeText(Window& window, const std::string& text) {
  Control* focus = window.focus();
  if (!focus || !focus->enabled()) return;
  // An Edit replaces its selection, while a Memo inserts the text at its caret.
  if (focus->kind() == Kind::Edit) static_cast<Edit&>(*focus).replaceSelection(text);
  if (focus->kind() == Kind::Memo) static_cast<Memo&>(*focus).insert(text);
}

}  // namespace skid
