// One class per control kind. Timers live in app/timer.h, menu items in app/menu.h.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "app/control.h"
#include "files/pixmap.h"

namespace skid {

// A picture control: a sprite of the playfield, the preview strip or the intro.
class Image final : public Control {
 public:
  Image(Window& w, std::string name) : Control(w, Kind::Image, std::move(name)) {}

  Picture picture() const { return picture_; }
  int frame() const { return frame_; }  // which spectator frame, 0..17
  void setPicture(Picture p, int frame = 0);

  // A picture loaded from a file replaces the built-in one; `file` is the path as the handler wrote it.
  const std::string& file() const { return file_; }
  const std::shared_ptr<const Pixmap>& loaded() const { return loaded_; }
  void setLoaded(std::string file, std::shared_ptr<const Pixmap> pixels);

 private:
  Picture picture_ = Picture::None;
  int frame_ = 0;
  std::string file_;
  std::shared_ptr<const Pixmap> loaded_;
};

class Label final : public Control {
 public:
  Label(Window& w, std::string name) : Control(w, Kind::Label, std::move(name)) {}
  // Labels with a background are painted with their colour; the rest are transparent.
  bool transparent() const { return transparent_; }
  void setTransparent(bool t) { if (t != transparent_) { transparent_ = t; touch(); } }

 private:
  bool transparent_ = true;
};

class Panel final : public Control {
 public:
  Panel(Window& w, std::string name) : Control(w, Kind::Panel, std::move(name)) {}
  bool captionLeft() const { return captionLeft_; }
  void setCaptionLeft(bool v) { if (v != captionLeft_) { captionLeft_ = v; touch(); } }

 private:
  bool captionLeft_ = false;
};

class Button final : public Control {
 public:
  Button(Window& w, std::string name) : Control(w, Kind::Button, std::move(name)) {}
};

// Every change of Checked, by the player or by code, runs OnClick at once, nested in the write.
class CheckBox final : public Control {
 public:
  CheckBox(Window& w, std::string name) : Control(w, Kind::CheckBox, std::move(name)) {}
  bool checked() const { return checked_; }
  void setChecked(bool v);
  void click() { setChecked(!checked_); }  // the player's click

 private:
  bool checked_ = false;
};

// Checking a radio button clears every other radio button with the same parent.
class RadioButton final : public Control {
 public:
  RadioButton(Window& w, std::string name) : Control(w, Kind::RadioButton, std::move(name)) {}
  bool checked() const { return checked_; }
  void setChecked(bool v);
  void click() { if (!checked_) setChecked(true); }

 private:
  bool checked_ = false;
};

// A one-line text field. Caret and selection are byte offsets into text().
class Edit final : public Control {
 public:
  Edit(Window& w, std::string name) : Control(w, Kind::Edit, std::move(name)) {}
  bool bordered() const { return bordered_; }
  void setBordered(bool b) { if (b != bordered_) { bordered_ = b; touch(); } }
  size_t caret() const { return caret_; }
  size_t anchor() const { return anchor_; }  // the other end of the selection
  void setCaret(size_t caret, bool extendSelection);
  void replaceSelection(const std::string& s);  // typing
  void eraseBack();                             // Backspace
  void eraseForward();                          // the Delete key, when no shortcut takes it

 private:
  bool bordered_ = true;
  size_t caret_ = 0, anchor_ = 0;
};

class Memo final : public Control {
 public:
  Memo(Window& w, std::string name) : Control(w, Kind::Memo, std::move(name)) {}
  // The lines are text() split at '\n'; the caret is a byte offset into text().
  bool bordered() const { return bordered_; }
  void setBordered(bool b) { if (b != bordered_) { bordered_ = b; touch(); } }
  size_t caret() const { return caret_; }
  void setCaret(size_t c);
  void insert(const std::string& s);  // typing, Return included
  void eraseBack();                   // Backspace

 private:
  bool bordered_ = true;
  size_t caret_ = 0;
};

// Track bars and scroll bars share a clamped position between Min and Max.
class RangeControl : public Control {
 public:
  RangeControl(Window& w, Kind kind, std::string name) : Control(w, kind, std::move(name)) {}
  int32_t min() const { return min_; }
  int32_t max() const { return max_; }
  int32_t position() const { return position_; }
  void setRange(int32_t min, int32_t max);
  void setPosition(int32_t v);

 private:
  int32_t min_ = 0, max_ = 10, position_ = 0;
};

class TrackBar final : public RangeControl {
 public:
  TrackBar(Window& w, std::string name) : RangeControl(w, Kind::TrackBar, std::move(name)) {}
};

class ScrollBar final : public RangeControl {
 public:
  ScrollBar(Window& w, std::string name) : RangeControl(w, Kind::ScrollBar, std::move(name)) { setRange(0, 100); }
};

}  // namespace skid
