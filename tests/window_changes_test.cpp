// Which changes mark a window for repainting: only those that can reach the screen, so a tick that
// moves hidden or covered sprites (the lifts behind the main menu) costs the painter nothing, while
// everything that shows, and everything that sets how far the view scrolls, still repaints.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "app/controls.h"
#include "app/menu.h"
#include "app/window.h"
#include "sim/session.h"
#include "place_control.h"

namespace skid {
namespace {

struct Change {
  const char* name;
  bool repaints;
  std::function<void(Window&)> make;
};

// A panel with a sprite, a hidden panel with a sprite, a hidden sprite, a cover panel laid over the
// first panel, and a menu with one item on the bar and one below it.
class WindowChanges : public ::testing::TestWithParam<Change> {
 protected:
  Window window{"Test"};

  void SetUp() override {
    window.setClientSize(400, 300);
    Panel& shown = add<Panel>("Shown", nullptr, 0, 0, 100, 100);
    add<Image>("Sprite", &shown, 10, 10, 33, 33);
    add<Image>("HiddenSprite", &shown, 50, 50, 33, 33).setVisible(false);
    Panel& hidden = add<Panel>("HiddenPanel", nullptr, 200, 0, 100, 100);
    hidden.setVisible(false);
    add<Image>("InHidden", &hidden, 10, 10, 33, 33);
    Panel& under = add<Panel>("Under", nullptr, 0, 150, 100, 100);
    add<Image>("Covered", &under, 10, 10, 33, 33);
    add<Panel>("Cover", nullptr, 0, 140, 120, 120);
    MenuItem& root = window.add(std::make_unique<MenuItem>(window, "Root"), nullptr);
    window.setMenu(&root);
    MenuItem& onBar = window.add(std::make_unique<MenuItem>(window, "OnBar"), &root);
    window.add(std::make_unique<MenuItem>(window, "Below"), &onBar);
  }

  template <class T>
  T& add(const char* name, Control* parent, int32_t l, int32_t t, int32_t w, int32_t h) {
    return placeControl<T>(window, name, parent, l, t, w, h);
  }
};

TEST_P(WindowChanges, MarkTheWindowOnlyWhenTheyCanShow) {
  const uint64_t before = window.version();
  GetParam().make(window);
  EXPECT_EQ(window.version() != before, GetParam().repaints);
}

Control& in(Window& w, const char* name) { return *w.find(name); }

// In the game itself: the lifts run behind the main menu, and the timers never show.
TEST(GameWindowChanges, TheMenuScreenStaysStillWhileTheCoveredCourseMoves) {
  sim::Session session{{.plain = true, .seed = 1}};
  session.waitMs(12100);  // the main menu lies open over the course
  const uint64_t before = session.window1().version();
  session.waitMs(2000);
  EXPECT_EQ(session.window1().version(), before);
  session.form1().menu->setVisible(false);
  EXPECT_NE(session.window1().version(), before);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, WindowChanges,
    ::testing::Values(
        Change{"ShownSpriteMoves", true, [](Window& w) { in(w, "Sprite").setLeft(11); }},
        Change{"ShownSpriteHides", true, [](Window& w) { in(w, "Sprite").setVisible(false); }},
        Change{"HiddenSpriteShows", true, [](Window& w) { in(w, "HiddenSprite").setVisible(true); }},
        Change{"HiddenSpriteMoves", false, [](Window& w) { in(w, "HiddenSprite").setLeft(51); }},
        Change{"SpriteInAHiddenPanelMoves", false, [](Window& w) { in(w, "InHidden").setTop(11); }},
        Change{"SpriteInAHiddenPanelHides", false, [](Window& w) { in(w, "InHidden").setVisible(false); }},
        Change{"HiddenPanelShows", true, [](Window& w) { in(w, "HiddenPanel").setVisible(true); }},
        Change{"CoveredSpriteMoves", false, [](Window& w) { in(w, "Covered").setLeft(12); }},
        Change{"CoveredPanelMoves", true, [](Window& w) { in(w, "Under").setTop(151); }},  // the scroll range
        Change{"CoverHides", true, [](Window& w) { in(w, "Cover").setVisible(false); }},
        Change{"MenuBarItemCaption", true, [](Window& w) { in(w, "OnBar").setText("Car"); }},
        Change{"ItemBelowTheBarDisabled", false, [](Window& w) { in(w, "Below").setEnabled(false); }}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace skid
