// The windows take turns holding a picture: the one about to paint has the one that painted before
// it let go of its own, and a window painting again after it lost its picture paints it whole and as
// the window now is.
#include "desktop/picture_turns.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "app/controls.h"
#include "app/window.h"
#include "paint/frame.h"
#include "paint/painter.h"

namespace skid {
namespace {

struct Shown {
  Window window{"Test"};
  Frame frame;
  Panel* panel;

  Shown() {
    window.setClientSize(40, 30);
    panel = &window.add(std::make_unique<Panel>(window, "P"), nullptr);
    panel->setBounds(5, 5, 20, 10);
  }
  bool holdsPicture() const { return frame.picture().pixels.capacity() > 0; }
  Rect whole() const { return {0, 0, 40, menuBarHeight(window) + 30}; }
};

TEST(PictureTurns, OnlyTheWindowThatPaintedLastKeepsItsPicture) {
  PictureTurns turns;
  Shown a, b;
  turns.painting(a.frame);
  a.frame.update(a.window);
  turns.painting(b.frame);
  b.frame.update(b.window);
  EXPECT_FALSE(a.holdsPicture());
  EXPECT_TRUE(b.holdsPicture());

  // Painting again and again, a window keeps its picture and repaints only what changed.
  turns.painting(b.frame);
  b.panel->setLeft(7);
  EXPECT_NE(b.frame.update(b.window), std::vector<Rect>{b.whole()});
  EXPECT_TRUE(b.holdsPicture());

  a.panel->setColor(colors::Black);  // changed while another window held the picture
  turns.painting(a.frame);
  EXPECT_EQ(a.frame.update(a.window), std::vector<Rect>{a.whole()});
  EXPECT_EQ(a.frame.picture().pixels, paintWindow(a.window).pixels);
  EXPECT_FALSE(b.holdsPicture());
}

}  // namespace
}  // namespace skid
