// The main menu: a tree of items, some with keyboard shortcuts.
#pragma once
#include <cstdint>
#include <string>

#include "app/control.h"

namespace skid {

// A shortcut value is a key code (app/keys.h) plus the Shift, Ctrl and Alt flags.
class MenuItem final : public Control {
 public:
  MenuItem(Window& w, std::string name) : Control(w, Kind::MenuItem, std::move(name)) {}
  int32_t shortcut() const { return shortcut_; }
  void setShortcut(int32_t s) { shortcut_ = s; }

 private:
  int32_t shortcut_ = 0;
};

}  // namespace skid
