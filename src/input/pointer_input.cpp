/*
 * Routes mouse presses, drags, releases and wheel turns on the main window either to the window's
 * own scroll bars or to the control under the pointer. press() tries the window scroll bars first,
 * then hit-tests. It records in pressed_ the control and in grab_ the kind of drag the press
 * began. drag() continues that grab, and release() clears both, clicking only when the pointer
 * comes up over the control it went down on. Control geometry comes from the paint layer through
 * boundsOf, so hits line up with what is drawn at the current scroll position.
 */
#include "input/pointer_input.h"

#include <algorithm>
#include <cstdint>

#include "app/controls.h"
#include "app/input.h"
#include "app/keys.h"
#include "app/window.h"
#include "paint/range_geometry.h"
#include "paint/text_field.h"
#include "paint/window_scroll_bars.h"

namespace skid {

namespace {

// Track bar pages move by two positions, scroll bar pages and arrows by one, as the stored
// controls are set up.
constexpr int32_t kTrackPage = 2;
constexpr int32_t kScrollStep = 1, kScrollPage = 1;

// Where the control shows, as the view is scrolled.
Rect boundsOf(const Control& c) {
  // A control at client left 100, in a view scrolled right by 30, shows at 70.
  const Window& w = c.window();
  return {int64_t(c.clientLeft()) - w.horzScrollBar().position, int64_t(c.clientTop()) - w.vertScrollBar().position,
          c.width(), c.height()};
}

// The window's automatic scroll bars move the view by lines of this many pixels, three a wheel notch.
constexpr int32_t kViewLine = 8, kLinesPerNotch = 3;

// Moves the view along one axis by `delta` pixels.
void scrollView(Window& w, bool vertical, int64_t delta) {
  const int64_t x = w.horzScrollBar().position, y = w.vertScrollBar().position;
  // Clamps only to 0 and INT32_MAX, not to the axis's maximum. Scrolling back past the start stops
  // at 0, and the int64 sum cannot wrap when narrowed.
  const auto clampToInt = [](int64_t v) { return int32_t(std::clamp<int64_t>(v, 0, INT32_MAX)); };
  if (vertical) w.scrollTo(int32_t(x), clampToInt(y + delta));
  else w.scrollTo(clampToInt(x + delta), int32_t(y));
}

void scrollViewTo(Window& w, bool vertical, int32_t position) {
  if (vertical) w.scrollTo(w.horzScrollBar().position, position);
  else w.scrollTo(position, w.vertScrollBar().position);
}

// Half-open: a point on the right or bottom edge is outside.
bool inside(const Rect& r, int64_t x, int64_t y) { return x >= r.x && y >= r.y && x < r.right() && y < r.bottom(); }

// Any kind other than Edit is treated as a Memo. Callers reach here only for those two kinds,
// through press or Grab::Text. A memo's caret takes x and y but ignores extend.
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

void PointerInput::press(int32_t x, int32_t y, bool extend) {
  // Clearing both first keeps a press that hits nothing from leaving an old drag alive.
  grab_ = Grab::None;
  pressed_ = nullptr;
  // The window's scroll bars win over any control drawn beneath them.
  if (pressWindowScrollBar(x, y)) return;
  pressed_ = hitTest(window_, x, y);
  // A disabled control stays in pressed_ with no grab, so drag and release do nothing with it.
  if (!pressed_ || !pressed_->enabled()) return;
  Control& c = *pressed_;
  switch (c.kind()) {
    case Kind::Button:
    case Kind::CheckBox:
    // Nothing happens yet: the click comes at release.
    case Kind::RadioButton: grab_ = Grab::Click; break;
    case Kind::Edit:
    case Kind::Memo:
      clickControl(app_, c);
      placeCaret(c, x, y, extend);
      grab_ = Grab::Text;
      break;
    case Kind::TrackBar: clickControl(app_, c); pressTrackBar(c, x, y); break;
    case Kind::ScrollBar: clickControl(app_, c); pressScrollBar(c, x, y); break;
    default: break;
  }
}

bool PointerInput::pressWindowScrollBar(int64_t x, int64_t y) {
  // The horizontal bar is checked first. The first bar whose arrows or track hold the point
  // handles the press.
  const WindowScrollBars bars = windowScrollBars(window_);
  for (const auto& bar : {bars.horz, bars.vert}) {
    if (!bar) continue;
    const ScrollBarGeometry& g = *bar;
    const int64_t along = g.vertical ? y : x;
    const int64_t thumbStart = g.vertical ? g.thumb.y : g.thumb.x;
    const int64_t thumbEnd = g.vertical ? g.thumb.bottom() : g.thumb.right();
    // A track click moves a whole client size: with a client height of 400, a press below the
    // thumb scrolls the view 400 pixels down.
    const int64_t page = g.vertical ? window_.clientHeight() : window_.clientWidth();
    if (inside(g.leftArrow, x, y)) scrollView(window_, g.vertical, -kViewLine);
    else if (inside(g.rightArrow, x, y)) scrollView(window_, g.vertical, kViewLine);
    else if (!inside(g.track, x, y)) continue;
    else if (along < thumbStart) scrollView(window_, g.vertical, -page);
    else if (along >= thumbEnd) scrollView(window_, g.vertical, page);
    else {
      grab_ = Grab::ViewThumb;
      grabVertical_ = g.vertical;
      // Keeps the thumb where it was taken. With the thumb starting at 120 and a press at 135, the
      // offset is 15, so a drag to 185 puts the thumb's start at 170.
      grabOffset_ = along - thumbStart;
    }
    return true;
  }
  // The corner between the two bars swallows the press without moving anything.
  return inside(bars.corner, x, y);
}

void PointerInput::wheel(int32_t notchesX, int32_t notchesY, bool sideways) {
  // One notch is 3 × 8 = 24 pixels. A positive notchesY (away from the player) gives a down of
  // -24, which scrolls up.
  const int64_t down = -int64_t(notchesY) * kLinesPerNotch * kViewLine;
  const int64_t right = int64_t(notchesX) * kLinesPerNotch * kViewLine;
  // With Shift, the vertical notches scroll sideways instead.
  if (sideways) scrollView(window_, false, down);
  else scrollView(window_, true, down);
  // Horizontal notches always scroll sideways, applied after the vertical ones.
  if (right) scrollView(window_, false, right);
}

// Only x counts, both for hitting the thumb and for the target position.
void PointerInput::pressTrackBar(Control& c, int64_t x, int64_t) {
  auto& bar = static_cast<TrackBar&>(c);
  const TrackBarGeometry g = trackBarGeometry(bar, boundsOf(bar));
  if (x >= g.thumb.x && x < g.thumb.right()) {
    grab_ = Grab::TrackThumb;
    return;
  }
  // A page towards the pointer, but not past the position under it.
  const int32_t target = g.positionAt(x, bar.min(), bar.max());
  const int32_t p = bar.position();
  // From position 5, a press at position 10 moves to 7, and a press at position 6 moves to 6.
  bar.setPosition(target > p ? std::min(target, p + kTrackPage) : std::max(target, p - kTrackPage));
}

void PointerInput::pressScrollBar(Control& c, int64_t x, int64_t y) {
  auto& bar = static_cast<ScrollBar&>(c);
  const ScrollBarGeometry g = scrollBarGeometry(bar, boundsOf(bar));
  // The arrows test the whole rectangle, while paging compares only x with the thumb.
  if (inside(g.leftArrow, x, y)) bar.setPosition(bar.position() - kScrollStep);
  else if (inside(g.rightArrow, x, y)) bar.setPosition(bar.position() + kScrollStep);
  else if (x < g.thumb.x) bar.setPosition(bar.position() - kScrollPage);
  else if (x >= g.thumb.right()) bar.setPosition(bar.position() + kScrollPage);
  else {
    grab_ = Grab::ScrollThumb;
    grabOffset_ = x - g.thumb.x;
  }
}

void PointerInput::drag(int32_t x, int32_t y) {
  // Checked before pressed_, which a press on the window's scroll bar leaves null.
  if (grab_ == Grab::ViewThumb) {
    const WindowScrollBars bars = windowScrollBars(window_);
    const auto& bar = grabVertical_ ? bars.vert : bars.horz;
    const ScrollAxis& axis = grabVertical_ ? window_.vertScrollBar() : window_.horzScrollBar();
    // The bars are recomputed on each drag. If the grabbed bar no longer shows, the drag does
    // nothing.
    if (bar) scrollViewTo(window_, grabVertical_, bar->positionAt((grabVertical_ ? y : x) - grabOffset_, 0, axis.max()));
    return;
  }
  if (!pressed_) return;
  switch (grab_) {
    case Grab::Text: placeCaret(*pressed_, x, y, true); break;
    case Grab::TrackThumb: {
      auto& bar = static_cast<TrackBar&>(*pressed_);
      bar.setPosition(trackBarGeometry(bar, boundsOf(bar)).positionAt(x, bar.min(), bar.max()));
      break;
    }
    case Grab::ScrollThumb: {
      auto& bar = static_cast<ScrollBar&>(*pressed_);
      // The offset is subtracted so the grabbed point, not the thumb's edge, follows the pointer.
      bar.setPosition(scrollBarGeometry(bar, boundsOf(bar)).positionAt(x - grabOffset_, bar.min(), bar.max()));
      break;
    }
    default: break;
  }
}

void PointerInput::release(int32_t x, int32_t y) {
  // State is copied and cleared first, so the click runs with no grab in progress. Moving off the
  // control before release cancels the click.
  Control* pressed = pressed_;
  const Grab grab = grab_;
  pressed_ = nullptr;
  grab_ = Grab::None;
  if (grab == Grab::Click && hitTest(window_, x, y) == pressed) clickControl(app_, *pressed);
}

// Modifiers are ignored, so Ctrl+Left steps just as Left does. A disabled focus, or a focus that
// is not a range control, gets nothing.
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
