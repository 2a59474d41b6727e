// A top-level window: its stored properties, its controls in form order, its menu and focus.
#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "app/control.h"
#include "app/scroll_view.h"
#include "app/types.h"

namespace skid {

class Window;
class MenuItem;
class Scheduler;

// Whatever shows the window (the real desktop or the script runner's stand-in) hears of
// changes to the window's own properties through this.
class WindowHost {
 public:
  virtual ~WindowHost() = default;
  virtual void windowChanged(Window& w) = 0;
};

class Window {
 public:
  explicit Window(std::string name) : name_(std::move(name)) {}
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  const std::string& name() const { return name_; }

  // Controls, created in form order and owned for the whole run.
  template <class T>
  T& add(std::unique_ptr<T> control, Control* parent) {
    T& ref = *control;
    control->formIndex_ = uint32_t(all_.size());
    control->setParent(parent);
    if (!parent) {
      top_.push_back(control.get());
      layoutChanged();
    }
    byName_.emplace(control->name(), control.get());
    all_.push_back(std::move(control));
    return ref;
  }
  Control* find(std::string_view name) const;
  template <class T>
  T* findAs(std::string_view name) const { return dynamic_cast<T*>(find(name)); }
  const std::vector<std::unique_ptr<Control>>& all() const { return all_; }
  const std::vector<Control*>& topLevel() const { return top_; }  // the client area's children
  // Whether a windowed control laid later on the client area hides all of `branch`, one of them.
  bool coversWhole(const Control& branch) const;
  // Bumped whenever a control on the client area itself is added, moves, resizes, shows or hides:
  // all that coversWhole() depends on.
  uint64_t layoutVersion() const { return layoutVersion_; }
  void layoutChanged() { ++layoutVersion_; }

  MenuItem* menu() const { return menu_; }  // the root of the main menu, or null
  void setMenu(MenuItem* root) { menu_ = root; }

  // The focus moves only at the player's doing: a click, Tab or an arrow key.
  Control* focus() const { return focus_; }
  void setFocus(Control* c) {
    if (c == focus_) return;
    focus_ = c;
    notePlayerView();
    touch();
  }

  // Stored window properties.
  std::string caption;
  int32_t left = 0, top = 0;
  BorderStyle borderStyle() const { return borderStyle_; }
  WindowState windowState() const { return windowState_; }
  FormStyle formStyle() const { return formStyle_; }
  Position position() const { return position_; }
  bool autoScroll() const { return autoScroll_; }
  Color color() const { return color_; }
  bool visible() const { return visible_; }
  // The client area the controls see: what the host gives the window, less the automatic scroll bars.
  int32_t clientWidth() const { return scrollView().clientWidth; }
  int32_t clientHeight() const { return scrollView().clientHeight; }
  // What the host gives the window below its menu bar, the scroll bars included.
  int32_t areaWidth() const { return areaWidth_; }
  int32_t areaHeight() const { return areaHeight_; }

  // The automatic scroll bars. The controls show and take the mouse at their places less the
  // positions; keys are not affected.
  const ScrollAxis& horzScrollBar() const { return scrollView().horz; }
  const ScrollAxis& vertScrollBar() const { return scrollView().vert; }
  // The player moves the view; each position is clamped to its bar's range (0 without the bar).
  void scrollTo(int32_t x, int32_t y);
  // The game moves the view just enough to show the area (x, y, w, h) of the layout, its start
  // when it is larger than the view. Not the player's move: playerViewUs() stays as it was.
  void showArea(int64_t x, int64_t y, int64_t w, int64_t h);
  // When the player last scrolled by hand or moved the focus, on the program's clock; none yet
  // before the first time.
  std::optional<int64_t> playerViewUs() const { return playerViewUs_; }
  // The program's clock, which times the player's moves of the view (0 without one).
  void setClock(const Scheduler* clock) { clock_ = clock; }

  void setBorderStyle(BorderStyle v) { if (v != borderStyle_) { borderStyle_ = v; changed(); } }
  void setWindowState(WindowState v) { if (v != windowState_) { windowState_ = v; changed(); } }
  void setFormStyle(FormStyle v) { if (v != formStyle_) { formStyle_ = v; changed(); } }
  void setPosition(Position v) { if (v != position_) { position_ = v; changed(); } }
  void setAutoScroll(bool v) { if (v != autoScroll_) { autoScroll_ = v; changed(); } }
  void setColor(Color v) { if (v != color_) { color_ = v; changed(); } }
  void setVisible(bool v) { if (v != visible_) { visible_ = v; changed(); } }
  // Set by the host, which knows the real client area (scroll bars included).
  void setClientSize(int32_t w, int32_t h) { if (w != areaWidth_ || h != areaHeight_) { areaWidth_ = w; areaHeight_ = h; touch(); } }

  void setHost(WindowHost* host) { host_ = host; }

  // Bumped on every change that shows on screen, so a painter knows when to repaint.
  uint64_t version() const { return version_; }
  void touch() { ++version_; }
  // Counts every change of a control property the painter reads, shown or not: each control keeps
  // the count of its latest one (Control::changed()).
  uint64_t controlChanges() const { return controlChanges_; }
  uint64_t countControlChange() { return ++controlChanges_; }

  // The window's icon (32 x 32, one of the built-in window icons).
  int iconId = 0;
  // The hourglass cursor of the scaling window.
  bool busyCursor = false;

 private:
  void changed() { touch(); if (host_) host_->windowChanged(*this); }
  void notePlayerView();
  void moveView(int32_t x, int32_t y);
  // Worked out again after any change, since a control that moves or shows can change the bars.
  const ScrollView& scrollView() const;

  std::string name_;
  std::vector<std::unique_ptr<Control>> all_;
  std::vector<Control*> top_;
  std::unordered_map<std::string, Control*> byName_;
  MenuItem* menu_ = nullptr;
  Control* focus_ = nullptr;
  BorderStyle borderStyle_ = BorderStyle::Sizeable;
  WindowState windowState_ = WindowState::Normal;
  FormStyle formStyle_ = FormStyle::Normal;
  Position position_ = Position::Designed;
  bool autoScroll_ = true;
  Color color_ = colors::BtnFace;
  bool visible_ = true;
  int32_t areaWidth_ = 0, areaHeight_ = 0;
  WindowHost* host_ = nullptr;
  const Scheduler* clock_ = nullptr;
  std::optional<int64_t> playerViewUs_;
  uint64_t version_ = 0;
  uint64_t controlChanges_ = 0;
  uint64_t layoutVersion_ = 0;
  mutable ScrollView scroll_;
  mutable uint64_t scrollVersion_ = ~uint64_t(0);
};

}  // namespace skid
