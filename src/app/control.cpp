/*
 * Implements the parts of Control that need its Window. These are change counting, client
 * coordinates summed up the parent chain, and the test of whether a change can reach the screen.
 * That test's cover check is cached per layout version.
 */
#include "app/control.h"

#include "app/window.h"

namespace skid {

const char* kindName(Kind k) {
  static const char* const names[] = {"image",     "label", "panel",     "button",    "check box", "radio button",
                                      "text field", "memo",  "track bar", "scroll bar", "menu item", "timer"};
  // Indexed by the Kind value, so the names must keep Kind's order.
  return names[int(k)];
}

Control::Control(Window& window, Kind kind, std::string name)
    : kind_(kind), changed_(window.countControlChange()), window_(window), name_(std::move(name)) {}

void Control::setParent(Control* parent) {
  parent_ = parent;
  if (parent) parent->children_.push_back(this);
}

int32_t Control::clientLeft() const {
  int32_t x = 0;
  // A control at 10 inside a panel at 100 on the client area is at 110.
  for (const Control* c = this; c; c = c->parent_) x += c->left_;
  return x;
}

int32_t Control::clientTop() const {
  int32_t y = 0;
  for (const Control* c = this; c; c = c->parent_) y += c->top_;
  return y;
}

bool Control::changeShows(bool self) const {
  if (kind_ == Kind::Timer) return false;
  // Only an item whose parent has no parent, an item of the bar itself, is drawn.
  if (kind_ == Kind::MenuItem) return parent_ && !parent_->parent_;
  if (self && !visible_) return false;
  const Control* branch = this;
  for (const Control* p = parent_; p; p = p->parent_) {
    if (!p->visible_) return false;
    branch = p;
  }
  // A control on the client area itself always counts: it sets how far the view can scroll.
  return branch == this || !branch->coveredWhole();
}

bool Control::coveredWhole() const {
  // coverChecked_ starts with all bits set, so the first ask always works the cover out.
  if (coverChecked_ != window_.layoutVersion()) {
    covered_ = window_.coversWhole(*this);
    coverChecked_ = window_.layoutVersion();
  }
  return covered_;
}

void Control::layoutChanged() { window_.layoutChanged(); }

void Control::noteChange() { changed_ = window_.countControlChange(); }

void Control::markWindow() { window_.touch(); }

}  // namespace skid
