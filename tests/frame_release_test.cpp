// A hidden window forgets what it showed; when it shows again the frame must paint it whole and as
// the window is now, never only the areas that changed meanwhile.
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

TEST(FrameRelease, AReleasedFrameComesBackWholeAndCurrent) {
  Window window{"Test"};
  window.setClientSize(40, 30);
  Panel& panel = window.add(std::make_unique<Panel>(window, "P"), nullptr);
  panel.setBounds(5, 5, 20, 10);
  FrameScreen shown;
  shown.show(window);

  shown.frame.release();
  panel.setColor(colors::Black);  // changed while hidden
  panel.setLeft(12);

  const Rect whole{0, 0, 40, menuBarHeight(window) + 30};
  EXPECT_EQ(shown.show(window), std::vector<Rect>{whole});
  EXPECT_EQ(shown.screen.pixels, paintWindow(window).pixels);
}

}  // namespace
}  // namespace skid
