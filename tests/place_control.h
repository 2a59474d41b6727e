// A control added to a test's window at its place, as the forms place theirs.
#pragma once
#include <cstdint>
#include <memory>

#include "app/window.h"

namespace skid {

template <class T>
T& placeControl(Window& window, const char* name, Control* parent, int32_t l, int32_t t, int32_t w, int32_t h) {
  T& c = window.add(std::make_unique<T>(window, name), parent);
  c.setBounds(l, t, w, h);
  return c;
}

}  // namespace skid
