// A change below a panel on the client area marks the window only while no later panel hides that
// panel whole. The answer is kept between changes, so it must follow every move, resize, hiding and
// showing of the panels around, and a panel added later.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "app/controls.h"
#include "app/window.h"
#include "place_control.h"

namespace skid {
namespace {

struct Steps {
  const char* name;
  std::function<void(Window&)> before;  // after a first change below "Under", whose answer is kept
  bool repaints;                        // whether the next change below "Under" then marks the window
};

Control& in(Window& w, const char* name) { return *w.find(name); }

// "Under" holds a sprite and lies beneath "Cover"; "Aside" lies elsewhere.
class CoveredChanges : public ::testing::TestWithParam<Steps> {
 protected:
  Window window{"Test"};

  void SetUp() override {
    window.setClientSize(400, 300);
    Panel& under = add<Panel>("Under", nullptr, 0, 150, 100, 100);
    add<Image>("Covered", &under, 10, 10, 33, 33);
    add<Panel>("Cover", nullptr, 0, 140, 120, 120);
    add<Panel>("Aside", nullptr, 200, 0, 100, 100);
  }

  template <class T>
  T& add(const char* name, Control* parent, int32_t l, int32_t t, int32_t w, int32_t h) {
    return placeControl<T>(window, name, parent, l, t, w, h);
  }
};

TEST_P(CoveredChanges, FollowTheLayoutOfTheClientArea) {
  Control& sprite = in(window, "Covered");
  sprite.setLeft(sprite.left() + 1);
  GetParam().before(window);
  const uint64_t before = window.version();
  sprite.setLeft(sprite.left() + 1);
  EXPECT_EQ(window.version() != before, GetParam().repaints);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CoveredChanges,
    ::testing::Values(
        Steps{"StillCovered", [](Window&) {}, false},
        Steps{"AnotherPanelMoves", [](Window& w) { in(w, "Aside").setLeft(210); }, false},
        Steps{"CoverMovesAway", [](Window& w) { in(w, "Cover").setLeft(300); }, true},
        Steps{"CoverShrinks", [](Window& w) { in(w, "Cover").setWidth(50); }, true},
        Steps{"CoverHides", [](Window& w) { in(w, "Cover").setVisible(false); }, true},
        Steps{"CoverHidesAndShowsAgain",
              [](Window& w) {
                in(w, "Cover").setVisible(false);
                in(w, "Covered").setTop(11);  // shows, and the answer is kept again
                in(w, "Cover").setVisible(true);
              },
              false},
        Steps{"UnderMovesOut", [](Window& w) { in(w, "Under").setTop(0); }, true},
        Steps{"AsideMovesOverUnderWithTheCoverGone",
              [](Window& w) {
                in(w, "Cover").setVisible(false);
                in(w, "Aside").setBounds(0, 150, 100, 100);
              },
              false},
        Steps{"APanelAddedOverItWithTheCoverGone",
              [](Window& w) {
                in(w, "Cover").setVisible(false);
                in(w, "Covered").setTop(11);
                auto late = std::make_unique<Panel>(w, "Late");
                late->setBounds(0, 0, 400, 300);
                w.add(std::move(late), nullptr);
              },
              false}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace skid
