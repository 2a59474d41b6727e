// The player's hand for the screen tests: clicks and typing that go through the real hit test,
// so a control that is covered, hidden or disabled fails the test instead of being reached.
#pragma once
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <string_view>

#include "app/input.h"
#include "app/window.h"
#include "sim/session.h"

namespace skid::test {

// After the intro the main menu lies open.
inline constexpr double kAfterIntroMs = 12100;

inline sim::SessionOptions plainProgram(uint32_t seed = 1) {
  sim::SessionOptions options;
  options.plain = true;
  options.seed = seed;
  return options;
}

// Names a row of a test table by its `name` in the test's output.
template <class Row>
  requires requires(const Row& row) { std::string_view(row.name); }
void PrintTo(const Row& row, std::ostream* os) {
  *os << row.name;
}

class Player {
 public:
  explicit Player(sim::Session& session) : s_(session) {}

  Control& control(std::string_view name) {
    Control* c = s_.window1().find(name);
    if (!c) throw std::logic_error("no control " + std::string(name));
    return *c;
  }

  // Whether the player could click `name` now.
  bool canReach(std::string_view name) { return unreachableReason(s_.window1(), control(name)).empty(); }

  void click(std::string_view name) {
    Control& c = control(name);
    const std::string why = unreachableReason(s_.window1(), c);
    if (!why.empty()) {
      ADD_FAILURE() << "cannot click " << name << ": " << why;
      return;
    }
    clickControl(s_.app(), c);
  }

  void type(std::string_view name, const std::string& text) {
    click(name);
    control(name).setText(text);
  }

 private:
  sim::Session& s_;
};

}  // namespace skid::test
