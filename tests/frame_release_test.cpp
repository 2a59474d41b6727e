// A hidden window gives up its picture; when it shows again the frame must paint it whole and as
// the window is now, never only the areas that changed meanwhile.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "app/controls.h"
#include "app/window.h"
#include "paint/frame.h"
#include "paint/painter.h"

namespace skid {
namespace {

TEST(FrameRelease, AFreedPictureComesBackWholeAndCurrent) {
  Window window{"Test"};
  window.setClientSize(40, 30);
  Panel& panel = window.add(std::make_unique<Panel>(window, "P"), nullptr);
  panel.setBounds(5, 5, 20, 10);
  Frame frame;
  frame.update(window);

  frame.release();
  EXPECT_EQ(frame.picture().pixels.capacity(), 0u);
  panel.setColor(colors::Black);  // changed while hidden
  panel.setLeft(12);

  const Rect whole{0, 0, 40, menuBarHeight(window) + 30};
  EXPECT_EQ(frame.update(window), std::vector<Rect>{whole});
  EXPECT_EQ(frame.picture().pixels, paintWindow(window).pixels);
}

}  // namespace
}  // namespace skid
