// Layer input/: the player's mouse, keys and pads turned into the model's input, shared by both front
// ends and the script runner. It may include paint/ (to know where things are drawn) and what lies
// below it.
//
// The player's mouse on the main window's client area. The window's automatic scroll bars move the
// view: a line at their arrows, a page on their tracks, with a dragged thumb, and with the wheel.
// A click elsewhere goes to the control the hit test finds there: buttons, check boxes and radio buttons take it when the button comes up over the
// control it went down on; text fields set the caret where pressed and select while dragging; track
// bars and scroll bars follow a dragged thumb, step at their arrows and page on their tracks.
#pragma once
#include <cstdint>

namespace skid {

class App;
class Control;
class Window;

class PointerInput {
 public:
  PointerInput(App& app, Window& window) : app_(app), window_(window) {}

  // Client coordinates (below the menu bar). `extend`: Shift is held, the selection grows.
  void press(int32_t x, int32_t y, bool extend);
  void drag(int32_t x, int32_t y);
  void release(int32_t x, int32_t y);
  // The mouse wheel, in notches (positive: away from the player, or to the right): the view scrolls
  // three lines a notch, up or down, or sideways while Shift is held.
  void wheel(int32_t notchesX, int32_t notchesY, bool sideways);

 private:
  enum class Grab { None, Click, Text, TrackThumb, ScrollThumb, ViewThumb };

  bool pressWindowScrollBar(int64_t x, int64_t y);
  void pressTrackBar(Control& c, int64_t x, int64_t y);
  void pressScrollBar(Control& c, int64_t x, int64_t y);

  App& app_;
  Window& window_;
  Control* pressed_ = nullptr;
  Grab grab_ = Grab::None;
  int64_t grabOffset_ = 0;  // from the scroll thumb's leading edge to where it was taken
  bool grabVertical_ = false;  // which of the window's scroll bars has its thumb taken
};

// A key for the focused track bar or scroll bar that no shortcut took: the arrows step it, Home
// and End send it to its ends. Returns whether the key moved something.
bool rangeKey(Window& window, int32_t keyWithFlags);

}  // namespace skid
