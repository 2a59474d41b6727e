// The windows take turns painting: the one about to paint has the one that painted before it forget
// what it showed, and a window painting again after that paints whole and as the window now is.
#include "desktop/picture_turns.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "app/controls.h"
#include "app/window.h"
#include "paint/frame.h"
#include "paint/painter.h"
#include "frame_screen.h"

namespace skid {
namespace {

struct Shown {
  Window window{"Test"};
  FrameScreen screen;
  Panel* panel;

  Shown() {
    window.setClientSize(40, 30);
    panel = &window.add(std::make_unique<Panel>(window, "P"), nullptr);
    panel->setBounds(5, 5, 20, 10);
  }
  std::vector<Rect> paint(PictureTurns& turns) {
    turns.painting(screen.frame);
    return screen.show(window);
  }
  Rect whole() const { return {0, 0, 40, menuBarHeight(window) + 30}; }
};

TEST(PictureTurns, AWindowPaintsWholeAfterAnotherHadTheTurn) {
  PictureTurns turns;
  Shown a, b;
  a.paint(turns);
  b.paint(turns);

  // Painting again and again, a window repaints only what changed.
  b.panel->setLeft(7);
  EXPECT_NE(b.paint(turns), std::vector<Rect>{b.whole()});

  a.panel->setColor(colors::Black);  // changed while the other window had the turn
  EXPECT_EQ(a.paint(turns), std::vector<Rect>{a.whole()});
  EXPECT_EQ(a.screen.screen.pixels, paintWindow(a.window).pixels);
}

}  // namespace
}  // namespace skid
