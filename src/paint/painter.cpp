// Index:
//   1. The menu bar
//   2. The automatic scroll bars; one control, by kind
//   3. The window: its colour, the menu bar, the visible controls in drawing order
#include "paint/painter.h"

#include <algorithm>

#include "app/controls.h"
#include "app/menu.h"
#include "app/window.h"
#include "paint/fonts.h"
#include "paint/looks.h"
#include "paint/scene.h"
#include "paint/window_scroll_bars.h"

namespace skid {

namespace {

// The bar's height in pixels; paintArea() moves the client area down by it whenever the window has
// a menu.
constexpr int kMenuBarHeight = 19;
constexpr int64_t kMenuItemPadding = 6;  // each side of an item's caption

// ---------------------------------------------------------------------------------------------
// 1. The menu bar: the visible top-level items side by side, on the face colour.

void paintMenuBar(const Canvas& c, const Window& w, const Rect& bar) {
  // The face colour goes down first, so the captions and the gaps between them all show it.
  c.fill(bar, shade('F'));
  int64_t x = bar.x;
  for (const Control* item : w.menu()->children()) {
    if (!item->visible()) continue;
    // Items sit side by side with no wrapping, and hidden ones take no room: a caption 40 pixels
    // wide gets a slot of 52, and the next item starts 52 pixels to the right.
    const int64_t width = fonts::textWidth(item->style(), item->text()) + 2 * kMenuItemPadding;
    // Passing false centres the caption in its slot; a disabled item's caption is etched.
    looks::caption(c, item->style(), item->text(), {x, bar.y, width, bar.h}, false, item->enabled());
    x += width;
  }
}

// ---------------------------------------------------------------------------------------------
// 2. The window's automatic scroll bars, and one control

void paintControl(const Canvas& parentClip, const Placed& p, const Control* focus) {
  const Control& c = *p.control;
  const Rect& r = p.bounds;
  // The control's own canvas is its bounds cut down by what its parent allows, so a look cannot
  // paint beyond either.
  const Canvas own = parentClip.within(r);
  // Each static_cast relies on kind() matching the control's real type; menu items and timers
  // paint nothing here.
  switch (c.kind()) {
    case Kind::Image: looks::image(own, static_cast<const Image&>(c), r); break;
    case Kind::Label: looks::label(own, static_cast<const Label&>(c), r); break;
    case Kind::Panel: looks::panel(own, static_cast<const Panel&>(c), r); break;
    // Focus is a comparison of addresses with the window's focused control.
    case Kind::Button: looks::button(own, static_cast<const Button&>(c), r, focus == &c); break;
    case Kind::CheckBox:
      looks::checkBox(own, static_cast<const CheckBox&>(c), r, p.background, focus == &c);
      break;
    case Kind::RadioButton:
      looks::radioButton(own, static_cast<const RadioButton&>(c), r, p.background, focus == &c);
      break;
    case Kind::Edit: looks::edit(own, static_cast<const Edit&>(c), r, focus == &c); break;
    case Kind::Memo: looks::memo(own, static_cast<const Memo&>(c), r, focus == &c); break;
    case Kind::TrackBar: looks::trackBar(own, static_cast<const TrackBar&>(c), r, p.background, focus == &c); break;
    case Kind::ScrollBar: looks::scrollBar(own, static_cast<const ScrollBar&>(c), r, focus == &c); break;
    case Kind::MenuItem:
    case Kind::Timer: break;
  }
}

void paintScrollBars(const Canvas& c, const Window& w) {
  const WindowScrollBars bars = windowScrollBars(w);
  if (bars.horz) looks::scrollBarParts(c, *bars.horz);
  if (bars.vert) looks::scrollBarParts(c, *bars.vert);
  // The corner between the two bars takes the face colour.
  c.fill(bars.corner, shade('F'));
}

}  // namespace

int menuBarHeight(const Window& window) { return window.menu() ? kMenuBarHeight : 0; }

// ---------------------------------------------------------------------------------------------
// 3. The window

Pixmap paintWindow(const Window& window) {
  // Both sides are at least 1, so even a window with no area gives a 1 by 1 picture.
  Pixmap picture(std::max(1, window.areaWidth()), std::max(1, menuBarHeight(window) + window.areaHeight()));
  // A fresh table keeps no sizes, so every label is measured for this one picture.
  LabelSizes labels;
  std::vector<Placed> scene;
  visibleControls(window, labels, scene);
  paintArea(window, scene, {0, 0, picture.width, picture.height}, picture, 0, 0);
  return picture;
}

void paintArea(const Window& window, const std::vector<Placed>& scene, const Rect& area, Pixmap& target, int64_t x,
               int64_t y) {
  const int menu = menuBarHeight(window);
  // The canvas origin lies below the menu bar, so controls use client coordinates; subtracting the
  // bar's height from area.y turns the picture area into those coordinates, so with a 19-pixel
  // bar, area row 0 becomes row -19, the bar's top.
  const Canvas whole = Canvas(target, x, y + menu).within({area.x, area.y - menu, area.w, area.h});
  // Everything in the area starts as the window's colour before anything is drawn over it.
  whole.fill(whole.clip(), pixelOf(window.color()));
  // Most areas lie below the bar, whose captions would be measured and looked up for nothing.
  if (const Rect bar{0, -menu, std::max(1, window.areaWidth()), menu}; bar.overlaps(whole.clip()))
    paintMenuBar(whole, window, bar);
  // Controls are clipped to the client size rather than the whole area.
  const Canvas client = whole.within({0, 0, window.clientWidth(), window.clientHeight()});
  // Controls paint in scene order, each later one over those before it; those whose shown area
  // misses the clip are skipped.
  for (const Placed& p : scene)
    if (p.shown.overlaps(client.clip()))
      paintControl(client.within(p.clip), p, window.focus());
  // The scroll bars go on last, over any control beneath them.
  paintScrollBars(whole, window);
}

}  // namespace skid
