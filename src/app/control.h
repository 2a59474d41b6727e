// The common part of every named control: name, parent, bounds, visibility, enabled state.
// Setters follow one rule: writing the value a property already holds does nothing.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "app/handler.h"
#include "app/types.h"

namespace skid {

class Window;

enum class Kind : uint8_t {
  Image, Label, Panel, Button, CheckBox, RadioButton, Edit, Memo, TrackBar, ScrollBar, MenuItem, Timer,
};

const char* kindName(Kind k);

class alignas(64) Control {
 public:
  Control(Window& window, Kind kind, std::string name);
  virtual ~Control() = default;
  Control(const Control&) = delete;
  Control& operator=(const Control&) = delete;

  Kind kind() const { return kind_; }
  const std::string& name() const { return name_; }
  Window& window() const { return window_; }

  // Parent and children; a null parent means the window's client area.
  Control* parent() const { return parent_; }
  const std::vector<Control*>& children() const { return children_; }
  void setParent(Control* parent);

  // Controls that own a window of their own are drawn above sprites and labels of the same parent.
  bool windowed() const {
    return kind_ != Kind::Image && kind_ != Kind::Label && kind_ != Kind::MenuItem && kind_ != Kind::Timer;
  }
  bool visual() const { return kind_ != Kind::MenuItem && kind_ != Kind::Timer; }

  int32_t left() const { return left_; }
  int32_t top() const { return top_; }
  int32_t width() const { return width_; }
  int32_t height() const { return height_; }
  void setLeft(int32_t v) { if (v != left_) { left_ = v; reshaped(); } }
  void setTop(int32_t v) { if (v != top_) { top_ = v; reshaped(); } }
  void setWidth(int32_t v) { if (v != width_) { width_ = v; reshaped(); } }
  void setHeight(int32_t v) { if (v != height_) { height_ = v; reshaped(); } }
  void setBounds(int32_t l, int32_t t, int32_t w, int32_t h) { setLeft(l); setTop(t); setWidth(w); setHeight(h); }

  bool visible() const { return visible_; }
  void setVisible(bool v) {
    if (v == visible_) return;
    visible_ = v;
    noteChange();
    noteLayout();
    if (changeShows(false)) markWindow();
  }
  bool enabled() const { return enabled_; }
  virtual void setEnabled(bool v) { if (v != enabled_) { enabled_ = v; touch(); } }

  // Caption for labels, panels, buttons, boxes and menu items; Text for text fields.
  const std::string& text() const { return text_; }
  void setText(std::string v) { if (v != text_) { text_ = std::move(v); touch(); } }

  Color color() const { return color_; }
  void setColor(Color v) { if (v != color_) { color_ = v; touch(); } }

  const TextStyle& style() const { return style_; }
  void setStyle(const TextStyle& s) { style_ = s; touch(); }

  // OnClick, for the kinds that have one.
  const Handler& onClick() const { return onClick_; }
  void setOnClick(Handler h) { onClick_ = h; }

  // Top-left corner in the window's client coordinates.
  int32_t clientLeft() const;
  int32_t clientTop() const;

  // Its place among the window's controls, 0 for the first added: a painter keeps what it knows of
  // each control under this number.
  size_t formIndex() const { return formIndex_; }
  // When a property the painter reads last changed, on the window's count of such changes
  // (Window::controlChanges()); creation counts as a change. A painter that saw the count at N
  // need look again only at the controls marked after N.
  uint64_t changed() const { return changed_; }

 protected:
  // A change of a property the painter reads: marked on the control whether or not it can show
  // now, and the window's picture must be brought up to date unless it cannot.
  void touch() {
    noteChange();
    if (changeShows(true)) markWindow();
  }

 private:
  friend class Window;  // which numbers the controls as it adds them

  void noteChange();
  void reshaped() { noteLayout(); touch(); }
  // A control on the client area itself that moves, resizes, shows or hides may cover another.
  void noteLayout() { if (!parent_) layoutChanged(); }
  void layoutChanged();
  // Whether a later panel hides all of this control on the client area: asked at every change
  // below it, worked out again only when the client area's layout changed.
  bool coveredWhole() const;
  // Whether a change to this control can reach the screen: it (when `self`) and its parents are
  // visible, and no panel laid over the client area hides its whole branch. A timer never shows;
  // of the menu, only the bar's own items are drawn.
  bool changeShows(bool self) const;
  void markWindow();

  // What the painter reads of every control at every frame, in the object's first cache line (the
  // class is aligned to one): between two ticks the caches go cold, and the walk over a few hundred
  // controls then cost a miss or two more for each.
  Kind kind_;
  bool visible_ = true;
  bool enabled_ = true;
  int32_t left_ = 0, top_ = 0, width_ = 0, height_ = 0;
  uint32_t formIndex_ = 0;
  uint64_t changed_;
  std::vector<Control*> children_;

  Window& window_;
  Control* parent_ = nullptr;
  std::string name_;
  std::string text_;
  Color color_ = colors::BtnFace;
  TextStyle style_;
  Handler onClick_;
  mutable uint64_t coverChecked_ = ~uint64_t(0);  // the layout version coveredWhole() last looked at
  mutable bool covered_ = false;
};

}  // namespace skid
