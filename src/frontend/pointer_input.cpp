/*
 * Turns left-button presses, drags and releases on a window into changes to its controls. press
 * hit-tests the window, remembers the control and picks a grab mode by its kind; drag and release
 * act only on what press remembered, so they rely on a press having come first. Buttons, check
 * boxes and radio buttons are clicked only on release, while text fields, track bars and scroll
 * bars are clicked at once and then move their caret or position. rangeKey is the keyboard's way
 * to move a focused track or scroll bar.
 */
#include "frontend/pointer_input.h"

#include <algorithm>

#include "app/controls.h"
#include "app/input.h"
#include "app/keys.h"
#include "app/window.h"
#include "frontend/range_geometry.h"
#include "frontend/text_field.h"

namespace skid {

namespace {

// Track bar pages move by two positions, scroll bar pages and arrows by one, as the stored
// controls are set up.
constexpr int32_t kTrackPage = 2;
// Both are 1, so an arrow click and a click in the scroll track move the position by the same
// amount.
constexpr int32_t kScrollStep = 1, kScrollPage = 1;

// The control's rectangle in client coordinates, the same coordinates press, drag and release
// receive.
Rect boundsOf(const Control& c) { return {c.clientLeft(), c.clientTop(), c.width(), c.height()}; }

// Half-open: a 16-pixel arrow at x = 0 covers x = 0 to 15, and x = 16 is already outside it.
bool inside(const Rect& r, int64_t x, int64_t y) { return x >= r.x && y >= r.y && x < r.right() && y < r.bottom(); }

// Called only for an Edit or a Memo; any other kind would be cast to Memo. The Memo call takes no
// extend flag and uses y to pick the line.
void placeCaret(Control& c, int64_t x, int64_t y, bool extend) {
  if (c.kind() == Kind::Edit) {
    auto& e = static_cast<Edit&>(c);
    e.setCaret(editOffsetAt(e, editLayout(e, boundsOf(e)), x), extend);
  } else {
    auto& m = static_cast<Memo&>(c);
    m.setCaret(memoOffsetAt(m, memoLayout(m, boundsOf(m)), x, y));
  }
}

}  // namespace

// The grab is reset before the hit test, so a press on nothing or on a disabled control leaves
// drag and release with nothing to do.
void PointerInput::press(int32_t x, int32_t y, bool extend) {
  grab_ = Grab::None;
  pressed_ = hitTest(window_, x, y);
  if (!pressed_ || !pressed_->enabled()) return;
  Control& c = *pressed_;
  switch (c.kind()) {
    case Kind::Button:
    case Kind::CheckBox:
    case Kind::RadioButton: grab_ = Grab::Click; break;
    case Kind::Edit:
    case Kind::Memo:
      // Text fields and range controls get their click at press time, unlike buttons, which wait
      // for the release.
      clickControl(app_, c);
      placeCaret(c, x, y, extend);
      grab_ = Grab::Text;
      break;
    case Kind::TrackBar: clickControl(app_, c); pressTrackBar(c, x, y); break;
    case Kind::ScrollBar: clickControl(app_, c); pressScrollBar(c, x, y); break;
    default: break;
  }
}

// The thumb is hit by x alone; a press left or right of it pages.
void PointerInput::pressTrackBar(Control& c, int64_t x, int64_t) {
  auto& bar = static_cast<TrackBar&>(c);
  const TrackBarGeometry g = trackBarGeometry(bar, boundsOf(bar));
  if (x >= g.thumb.x && x < g.thumb.right()) {
    grab_ = Grab::TrackThumb;
    return;
  }
  // A page towards the pointer, but not past the position under it.
  const int32_t target = g.positionAt(x, bar.min(), bar.max());
  // With position 5 and a track bar whose range is 0 to 10, a press over position 9 moves to
  // min(9, 7) = 7, and a press over 6 moves to 6. A press over 5 leaves it unchanged.
  const int32_t p = bar.position();
  bar.setPosition(target > p ? std::min(target, p + kTrackPage) : std::max(target, p - kTrackPage));
}

// The arrows are tested before the track, so they win wherever they overlap it.
void PointerInput::pressScrollBar(Control& c, int64_t x, int64_t y) {
  auto& bar = static_cast<ScrollBar&>(c);
  const ScrollBarGeometry g = scrollBarGeometry(bar, boundsOf(bar));
  if (inside(g.leftArrow, x, y)) bar.setPosition(bar.position() - kScrollStep);
  else if (inside(g.rightArrow, x, y)) bar.setPosition(bar.position() + kScrollStep);
  else if (x < g.thumb.x) bar.setPosition(bar.position() - kScrollPage);
  else if (x >= g.thumb.right()) bar.setPosition(bar.position() + kScrollPage);
  else {
    grab_ = Grab::ScrollThumb;
    // The pointer's distance from the thumb's left edge, so a drag keeps that same point of the
    // thumb under the pointer.
    grabOffset_ = x - g.thumb.x;
  }
}

void PointerInput::drag(int32_t x, int32_t y) {
  if (!pressed_) return;
  switch (grab_) {
    case Grab::Text: placeCaret(*pressed_, x, y, true); break;
    case Grab::TrackThumb: {
      auto& bar = static_cast<TrackBar&>(*pressed_);
      // The track bar's thumb jumps so that its centre lands on the position nearest the pointer.
      bar.setPosition(trackBarGeometry(bar, boundsOf(bar)).positionAt(x, bar.min(), bar.max()));
      break;
    }
    case Grab::ScrollThumb: {
      auto& bar = static_cast<ScrollBar&>(*pressed_);
      // Subtracting grabOffset_ turns the pointer's x back into the thumb's left edge, which is
      // what ScrollBarGeometry::positionAt maps.
      bar.setPosition(scrollBarGeometry(bar, boundsOf(bar)).positionAt(x - grabOffset_, bar.min(), bar.max()));
      break;
    }
    default: break;
  }
}

// The press is forgotten in every case. A Click grab is clicked only when the release lands on the
// control it was pressed on, so sliding off before letting go cancels it.
void PointerInput::release(int32_t x, int32_t y) {
  Control* pressed = pressed_;
  const Grab grab = grab_;
  pressed_ = nullptr;
  grab_ = Grab::None;
  if (grab == Grab::Click && hitTest(window_, x, y) == pressed) clickControl(app_, *pressed);
}

// Returns false when the key was not used. Modifiers are stripped first, so Shift+Left moves the
// bar like Left does.
bool rangeKey(Window& window, int32_t keyWithFlags) {
  Control* focus = window.focus();
  if (!focus || !focus->enabled() || (focus->kind() != Kind::TrackBar && focus->kind() != Kind::ScrollBar)) return false;
  auto& bar = static_cast<RangeControl&>(*focus);
  switch (keyWithFlags & ~(keys::Shift | keys::Ctrl | keys::Alt)) {
    case keys::Left:
    case keys::Up: bar.setPosition(bar.position() - 1); return true;
    case keys::Right:
    case keys::Down: bar.setPosition(bar.position() + 1); return true;
    case keys::Home: bar.setPosition(bar.min()); return true;
    case keys::End: bar.setPosition(bar.max()); return true;
    default: return false;
  }
}

}  // namespace skid
