// Index:
//   1. The menu bar
//   2. The automatic scroll bars; one control, by kind
//   3. Hashing what the painting reads
//   4. The window: its colour, the menu bar, the visible controls in drawing order
//   5. The digests of a window and of a control
#include "paint/painter.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "app/controls.h"
#include "app/menu.h"
#include "app/window.h"
#include "paint/fonts.h"
#include "paint/looks.h"
#include "paint/scene.h"
#include "paint/window_scroll_bars.h"

namespace skid {

namespace {

constexpr int kMenuBarHeight = 19;
constexpr int64_t kMenuItemPadding = 6;  // each side of an item's caption

// ---------------------------------------------------------------------------------------------
// 1. The menu bar: the visible top-level items side by side, on the face colour.

void paintMenuBar(const Canvas& c, const Window& w, const Rect& bar) {
  c.fill(bar, shade('F'));
  int64_t x = bar.x;
  for (const Control* item : w.menu()->children()) {
    if (!item->visible()) continue;
    const int64_t width = fonts::textWidth(item->style(), item->text()) + 2 * kMenuItemPadding;
    looks::caption(c, item->style(), item->text(), {x, bar.y, width, bar.h}, false, item->enabled());
    x += width;
  }
}

// ---------------------------------------------------------------------------------------------
// 2. The window's automatic scroll bars, and one control

void paintControl(const Canvas& parentClip, const Placed& p, const Control* focus) {
  const Control& c = *p.control;
  const Rect& r = p.bounds;
  const Canvas own = parentClip.within(r);
  switch (c.kind()) {
    case Kind::Image: looks::image(own, static_cast<const Image&>(c), r); break;
    case Kind::Label: looks::label(own, static_cast<const Label&>(c), r); break;
    case Kind::Panel: looks::panel(own, static_cast<const Panel&>(c), r); break;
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
  c.fill(bars.corner, shade('F'));
}

// ---------------------------------------------------------------------------------------------
// 3. Hashing what the painting reads

// Every frame digests every control it shows, so the digest takes a word at a time. Each step is
// one-to-one (an xor, a multiply by an odd number, an xor-shift that brings the product's high
// bits down): from one state, two words that differ never lead to the same state.
class Digest {
 public:
  void add(uint64_t v) {
    h_ = (h_ ^ v) * 0x9E3779B97F4A7C15ull;
    h_ ^= h_ >> 32;
  }
  void add(const std::string& s) {
    add(s.size());
    for (size_t i = 0; i < s.size(); i += 8) {
      uint64_t word = 0;
      std::memcpy(&word, s.data() + i, std::min<size_t>(8, s.size() - i));
      add(word);
    }
  }
  void add(const Rect& r) {
    add(uint64_t(r.x));
    add(uint64_t(r.y));
    add(uint64_t(r.w));
    add(uint64_t(r.h));
  }
  void add(const TextStyle& s) {
    add(uint64_t(s.face) | uint64_t(s.px) << 8 | uint64_t(s.bold) << 16 | uint64_t(s.italic) << 17 |
        uint64_t(s.color) << 32);
  }
  uint64_t value() const { return h_; }

 private:
  uint64_t h_ = 0xCBF29CE484222325ull;
};

void addLook(Digest& d, const Control& c) {
  d.add(uint64_t(c.kind()));
  d.add(c.text());
  d.add(c.color());
  d.add(c.style());
  d.add(c.enabled());
  switch (c.kind()) {
    case Kind::Image: {
      const auto& img = static_cast<const Image&>(c);
      d.add(uint64_t(img.picture()) | uint64_t(img.frame()) << 8);
      d.add(reinterpret_cast<uintptr_t>(img.loaded().get()));
      break;
    }
    case Kind::Label: d.add(static_cast<const Label&>(c).transparent()); break;
    case Kind::Panel: d.add(static_cast<const Panel&>(c).captionLeft()); break;
    case Kind::CheckBox: d.add(static_cast<const CheckBox&>(c).checked()); break;
    case Kind::RadioButton: d.add(static_cast<const RadioButton&>(c).checked()); break;
    case Kind::Edit: {
      const auto& e = static_cast<const Edit&>(c);
      d.add(e.caret());
      d.add(e.anchor());
      d.add(e.bordered());
      break;
    }
    case Kind::Memo: {
      const auto& m = static_cast<const Memo&>(c);
      d.add(m.caret());
      d.add(m.bordered());
      break;
    }
    case Kind::TrackBar:
    case Kind::ScrollBar: {
      const auto& bar = static_cast<const RangeControl&>(c);
      d.add(uint64_t(uint32_t(bar.min())) | uint64_t(uint32_t(bar.max())) << 32);
      d.add(uint32_t(bar.position()));
      break;
    }
    default: break;
  }
}

}  // namespace

int menuBarHeight(const Window& window) { return window.menu() ? kMenuBarHeight : 0; }

// ---------------------------------------------------------------------------------------------
// 4. The window

Pixmap paintWindow(const Window& window) {
  Pixmap picture(std::max(1, window.areaWidth()), std::max(1, menuBarHeight(window) + window.areaHeight()));
  paintArea(window, picture, {0, 0, picture.width, picture.height});
  return picture;
}

void paintArea(const Window& window, Pixmap& picture, const Rect& area) {
  const int menu = menuBarHeight(window);
  const Canvas whole = Canvas(picture, menu).within({area.x, area.y - menu, area.w, area.h});
  whole.fill(whole.clip(), pixelOf(window.color()));
  if (menu) paintMenuBar(whole, window, {0, -menu, picture.width, menu});
  const Canvas client = whole.within({0, 0, window.clientWidth(), window.clientHeight()});
  for (const Placed& p : visibleControls(window))
    if (!p.bounds.intersect(p.clip).intersect(client.clip()).empty())
      paintControl(client.within(p.clip), p, window.focus());
  paintScrollBars(whole, window);
}

// ---------------------------------------------------------------------------------------------
// 5. The digests

uint64_t windowLook(const Window& window) {
  Digest d;
  d.add(uint64_t(uint32_t(window.areaWidth())) | uint64_t(uint32_t(window.areaHeight())) << 32);
  for (const ScrollAxis* bar : {&window.horzScrollBar(), &window.vertScrollBar()}) {
    d.add(bar->visible);
    if (bar->visible) d.add(uint64_t(uint32_t(bar->range)) | uint64_t(uint32_t(bar->position)) << 32);
  }
  d.add(window.color());
  d.add(reinterpret_cast<uintptr_t>(window.focus()));
  if (window.menu())
    for (const Control* item : window.menu()->children()) {
      d.add(item->visible());
      if (item->visible()) addLook(d, *item);
    }
  return d.value();
}

uint64_t controlLook(const Placed& p) {
  Digest d;
  d.add(p.bounds);
  d.add(p.clip);
  d.add(p.background);
  addLook(d, *p.control);
  return d.value();
}

}  // namespace skid
