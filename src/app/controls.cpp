/*
 * Setters for the controls: each stores the new state and calls touch() only when something
 * changed. Checking a radio button unchecks its siblings through the same setter, and that
 * setter's early return ends the recursion. Edit and Memo change a copy of text(), write it back
 * with setText and keep their byte offsets clamped to it. RangeControl clamps its position into
 * the range again after every range change.
 */
#include "app/controls.h"

#include <algorithm>

#include "app/window.h"

namespace skid {

void Image::setPicture(Picture p, int frame) {
  // A picture loaded from a file is dropped even when the picture and the frame are unchanged.
  if (p == picture_ && frame == frame_ && !loaded_) return;
  picture_ = p;
  frame_ = frame;
  file_.clear();
  loaded_.reset();
  touch();
}

void Image::setLoaded(std::string file, std::shared_ptr<const Pixmap> pixels) {
  file_ = std::move(file);
  loaded_ = std::move(pixels);
  touch();
}

void CheckBox::setChecked(bool v) {
  if (v == checked_) return;
  checked_ = v;
  touch();
  if (onClick()) onClick()();  // nested, before the write returns
}

void RadioButton::setChecked(bool v) {
  if (v == checked_) return;
  checked_ = v;
  touch();
  if (!v) return;
  const auto& siblings = parent() ? parent()->children() : window().topLevel();
  for (Control* c : siblings)
    if (c != this && c->kind() == Kind::RadioButton) static_cast<RadioButton*>(c)->setChecked(false);
}

void Edit::setCaret(size_t caret, bool extendSelection) {
  caret_ = std::min(caret, text().size());
  if (!extendSelection) anchor_ = caret_;
  touch();
}

void Edit::replaceSelection(const std::string& s) {
  // Both ends are clamped because setText may have shortened the text since caret_ or anchor_ was
  // placed, and replace throws when its start is past the end.
  size_t a = std::min(std::min(caret_, anchor_), text().size());
  size_t b = std::min(std::max(caret_, anchor_), text().size());
  std::string t = text();
  t.replace(a, b - a, s);
  setText(std::move(t));
  caret_ = anchor_ = a + s.size();
  touch();
}

void Edit::eraseBack() {
  if (caret_ != anchor_) return replaceSelection("");
  if (caret_ == 0) return;
  size_t from = caret_ - 1;
  while (from > 0 && (static_cast<unsigned char>(text()[from]) & 0xC0) == 0x80) --from;  // whole UTF-8 character
  anchor_ = from;
  replaceSelection("");
}

void Edit::eraseForward() {
  if (caret_ != anchor_) return replaceSelection("");
  if (caret_ >= text().size()) return;
  size_t to = caret_ + 1;
  while (to < text().size() && (static_cast<unsigned char>(text()[to]) & 0xC0) == 0x80) ++to;
  anchor_ = to;
  replaceSelection("");
}

void Memo::setCaret(size_t c) {
  caret_ = std::min(c, text().size());
  touch();
}

void Memo::insert(const std::string& s) {
  const size_t at = std::min(caret_, text().size());
  std::string t = text();
  t.insert(at, s);
  setText(std::move(t));
  setCaret(at + s.size());
}

void Memo::eraseBack() {
  const size_t at = std::min(caret_, text().size());
  if (at == 0) return;
  std::string t = text();
  t.erase(at - 1, 1);
  setText(std::move(t));
  setCaret(at - 1);
}

void RangeControl::setRange(int32_t min, int32_t max) {
  if (min == min_ && max == max_) return;
  min_ = min;
  max_ = max;
  touch();  // a track bar's ticks follow the range even where the position stays
  // For a range of 0..10 at position 8, setRange(0, 5) moves the position to 5.
  setPosition(position_);
}

void RangeControl::setPosition(int32_t v) {
  v = std::clamp(v, min_, max_);
  if (v == position_) return;
  position_ = v;
  touch();
}

}  // namespace skid
