/*
 * Fills a Window from one stored FormData table and binds every named handler through the
 * resolver. Window properties are set first, then the controls row by row, then the menu, then the
 * stored timers followed by any extra timers. Parents are looked up by name among the controls
 * already added, so a parent row must come before its children. An unknown handler name, an
 * unknown parent or a row whose kind is not a control throws std::logic_error, which can leave the
 * window half built.
 */
#include <memory>
#include <stdexcept>
#include <string>

#include "app/controls.h"
#include "app/frame_metrics.h"
#include "app/menu.h"
#include "app/timer.h"
#include "app/window.h"
#include "playfield/form_data.h"
#include "timing/scheduler.h"

namespace skid::playfield {

namespace {

// A null name means no handler and gives an empty Handler. A name the resolver cannot match
// throws, so a misspelt handler cannot leave a control silently unbound.
Handler resolveOrThrow(const HandlerResolver& resolve, const char* name) {
  if (!name) return {};
  Handler h = resolve(name);
  if (!h) throw std::logic_error(std::string("form data names an unknown handler: ") + name);
  return h;
}

// A null parent means the client area, or the menu root in addMenu. Anything else must already be
// in the window, because window.find only sees what has been added so far.
Control* parentOf(Window& window, const char* parent) {
  if (!parent) return nullptr;
  Control* p = window.find(parent);
  if (!p) throw std::logic_error(std::string("form data names an unknown parent: ") + parent);
  return p;
}

// Each kind gets its own defaults before the shared properties are applied. Labels are transparent
// unless Opaque is set, and edits and memos are framed unless NoBorder is set. Track and scroll
// bars always run from 0 to max, and their range is set before their position.
std::unique_ptr<Control> create(Window& w, const ControlRow& row) {
  switch (row.kind) {
    case Kind::Image: {
      auto c = std::make_unique<Image>(w, row.name);
      c->setPicture(row.picture, row.frame);
      return c;
    }
    case Kind::Label: {
      auto c = std::make_unique<Label>(w, row.name);
      c->setTransparent(!(row.flags & Opaque));
      return c;
    }
    case Kind::Panel: {
      auto c = std::make_unique<Panel>(w, row.name);
      c->setCaptionLeft(row.flags & CaptionLeft);
      return c;
    }
    case Kind::Button: return std::make_unique<Button>(w, row.name);
    case Kind::CheckBox: return std::make_unique<CheckBox>(w, row.name);
    case Kind::RadioButton: return std::make_unique<RadioButton>(w, row.name);
    case Kind::Edit: {
      auto c = std::make_unique<Edit>(w, row.name);
      c->setBordered(!(row.flags & NoBorder));
      c->setColor(colors::WindowBg);
      return c;
    }
    case Kind::Memo: {
      auto c = std::make_unique<Memo>(w, row.name);
      c->setBordered(!(row.flags & NoBorder));
      c->setColor(colors::WindowBg);
      return c;
    }
    case Kind::TrackBar: {
      auto c = std::make_unique<TrackBar>(w, row.name);
      c->setRange(0, row.max);
      c->setPosition(row.position);
      return c;
    }
    case Kind::ScrollBar: {
      auto c = std::make_unique<ScrollBar>(w, row.name);
      c->setRange(0, row.max);
      c->setPosition(row.position);
      return c;
    }
    // Reached by any kind that has no case above, so a menu or timer kind in the control table
    // fails here.
    default: throw std::logic_error(std::string("not a control row: ") + row.name);
  }
}

void addControl(Window& window, const ControlRow& row, const HandlerResolver& resolve) {
  Control& c = window.add(create(window, row), parentOf(window, row.parent));
  c.setBounds(row.left, row.top, row.width, row.height);
  // A null text is stored as an empty caption.
  c.setText(row.text ? row.text : "");
  c.setVisible(!(row.flags & Hidden));
  c.setEnabled(!(row.flags & Disabled));
  // kDefaultColor keeps the colour that create gave the control: an Edit stays colors::WindowBg
  // unless its row names another colour.
  if (row.color != kDefaultColor) c.setColor(row.color);
  c.setStyle(textStyle(row.style));
  c.setOnClick(resolveOrThrow(resolve, row.onClick));
  // Marks are set after the handler is bound but before any event can run: the form loads silently.
  if (row.flags & Checked) {
    // The click handler is taken off while the box is checked and then put back, so setChecked has
    // no handler to call. Radio buttons are checked directly, without this detour.
    if (auto* box = dynamic_cast<CheckBox*>(&c)) {
      Handler h = box->onClick();
      box->setOnClick({});
      box->setChecked(true);
      box->setOnClick(h);
    } else if (auto* radio = dynamic_cast<RadioButton*>(&c)) {
      radio->setChecked(true);
    }
  }
}

// The MainMenu1 root is only created when the table has rows. Rows without a parent hang under the
// root, and named parents must be menu items added earlier in the table.
void addMenu(Window& window, std::span<const MenuRow> rows, const HandlerResolver& resolve) {
  if (rows.empty()) return;
  auto& root = window.add(std::make_unique<MenuItem>(window, "MainMenu1"), nullptr);
  window.setMenu(&root);
  for (const MenuRow& row : rows) {
    Control* parent = row.parent ? parentOf(window, row.parent) : &root;
    auto& item = window.add(std::make_unique<MenuItem>(window, row.name), parent);
    item.setText(row.caption);
    item.setShortcut(row.shortcut);
    item.setVisible(row.visible);
    item.setOnClick(resolveOrThrow(resolve, row.onClick));
  }
}

// Form1 stores its client area; Form2 and Form3 their outer size, from which the classic frame of
// their border style is taken away.
void setStoredSize(Window& window, const WindowRow& w) {
  // A non-zero outer width selects the outer-size path. For Form3 (439 x 305), the client width is
  // 439 minus twice the border, and the client height is 305 minus twice the border and the
  // caption height.
  if (w.outerWidth) {
    const FrameMetrics frame = classicFrame(w.borderStyle);
    window.setClientSize(w.outerWidth - 2 * frame.border, w.outerHeight - 2 * frame.border - frame.caption);
  } else {
    window.setClientSize(w.clientWidth, w.clientHeight);
  }
}

void addTimer(Window& window, const TimerRow& row, Scheduler& scheduler, const HandlerResolver& resolve) {
  // Timers have no parent control. A null onTimer leaves the timer with an empty handler.
  auto& t = window.add(std::make_unique<Timer>(window, row.name, scheduler), nullptr);
  t.setInterval(row.interval);
  t.setEnabled(row.enabled);
  t.setOnTimer(resolveOrThrow(resolve, row.onTimer));
  scheduler.add(t);
}

}  // namespace

void buildWindow(Window& window, const FormData& data, std::span<const TimerRow> extraTimers, Scheduler& scheduler,
                 const HandlerResolver& resolve) {
  const WindowRow& w = data.window;
  window.caption = w.caption;
  window.left = w.left;
  window.top = w.top;
  setStoredSize(window, w);
  window.setBorderStyle(w.borderStyle);
  window.setWindowState(w.windowState);
  window.setColor(w.color);
  window.setVisible(w.visible);
  window.busyCursor = w.busyCursor;
  window.iconId = w.iconId;
  // Controls are built before the menu, because addMenu can name parents only among items already
  // in the window.
  for (const ControlRow& row : data.controls) addControl(window, row, resolve);
  addMenu(window, data.menu, resolve);
  for (const TimerRow& row : data.timers) addTimer(window, row, scheduler, resolve);
  // Extra timers always follow the table's own timers, in their given order.
  for (const TimerRow& row : extraTimers) addTimer(window, row, scheduler, resolve);
}

}  // namespace skid::playfield
