// A window's automatic scroll bars: when they show and what they take from the client area, how far
// the view can move, and that the picture, the hit test and the mouse all follow the scrolled view.
#include <gtest/gtest.h>

#include <memory>

#include "app/controls.h"
#include "app/input.h"
#include "app/window.h"
#include "input/pointer_input.h"
#include "paint/painter.h"
#include "sim/session.h"

namespace skid {
namespace {

constexpr int32_t kBar = kScrollBarThickness;

class ScrollView : public ::testing::Test {
 protected:
  sim::Session session{{.plain = true, .seed = 1}};
  Window window{"Test"};
  PointerInput mouse{session.app(), window};

  void SetUp() override { window.setClientSize(300, 200); }

  template <class T>
  T& add(const char* name, int32_t l, int32_t t, int32_t w, int32_t h) {
    T& c = window.add(std::make_unique<T>(window, name), nullptr);
    c.setBounds(l, t, w, h);
    return c;
  }
  void click(int32_t x, int32_t y) {
    mouse.press(x, y, false);
    mouse.release(x, y);
  }
  int32_t x() const { return window.horzScrollBar().position; }
  int32_t y() const { return window.vertScrollBar().position; }
};

struct Reach {
  const char* name;
  int32_t width, height;  // of the one control, at (0, 0), in a 300 x 200 area
  bool horz, vert;
};

class ScrollBarsShow : public ScrollView, public ::testing::WithParamInterface<Reach> {};

TEST_P(ScrollBarsShow, WhenTheControlsReachPastTheClientAreaAndTakeTheirRoom) {
  const Reach& r = GetParam();
  add<Panel>("P", 0, 0, r.width, r.height);
  EXPECT_EQ(window.horzScrollBar().visible, r.horz);
  EXPECT_EQ(window.vertScrollBar().visible, r.vert);
  EXPECT_EQ(window.clientWidth(), 300 - (r.vert ? kBar : 0));
  EXPECT_EQ(window.clientHeight(), 200 - (r.horz ? kBar : 0));
  EXPECT_EQ(window.areaWidth(), 300);
}

INSTANTIATE_TEST_SUITE_P(Cases, ScrollBarsShow,
                         ::testing::Values(Reach{"ExactFit", 300, 200, false, false},
                                           Reach{"OnePixelWider", 301, 200, true, true},  // the bar eats the height
                                           Reach{"WiderOnly", 301, 150, true, false},
                                           Reach{"TallerOnly", 250, 201, false, true},
                                           Reach{"TallerPushesWidth", 290, 201, true, true},
                                           Reach{"Both", 1033, 697, true, true}),
                         [](const auto& info) { return std::string(info.param.name); });

struct Span {
  const char* name;
  int32_t position;       // where the view stands on a bar of range 1000 and page 300 (max 700)
  int64_t start, length;  // the span to show
  int32_t shown;          // where the view stands then
};

const Span kSpans[] = {
    {"AlreadyInView", 100, 150, 50, 100},
    {"FillingTheViewExactly", 100, 100, 300, 100},
    {"PastTheFarEdge", 100, 380, 50, 130},     // its end meets the view's
    {"BeforeTheNearEdge", 100, 60, 50, 60},    // its start meets the view's
    {"LongerThanTheView", 100, 500, 400, 500},  // its start shows
    {"LongerThanTheViewAroundIt", 100, 50, 400, 50},
    {"BeyondTheRangeStopsAtTheEnd", 100, 950, 100, 700},
    {"BeforeTheRangeStopsAtZero", 100, -80, 50, 0},
};

class ShowingASpan : public ::testing::TestWithParam<Span> {};

TEST_P(ShowingASpan, MovesTheViewJustEnough) {
  const Span& s = GetParam();
  EXPECT_EQ(positionShowing(ScrollAxis{true, 1000, 300, s.position}, s.start, s.length), s.shown);
}

TEST(ShowingASpanWithoutABar, KeepsTheViewAtZero) {
  EXPECT_EQ(positionShowing(ScrollAxis{false, 1000, 300, 0}, 500, 50), 0);
}

INSTANTIATE_TEST_SUITE_P(Cases, ShowingASpan, ::testing::ValuesIn(kSpans),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ScrollView, NoBarsWithoutAutoScrollInADialogFrameOrForHiddenControls) {
  Panel& wide = add<Panel>("Wide", 0, 0, 1000, 100);
  ASSERT_TRUE(window.horzScrollBar().visible);
  window.setBorderStyle(BorderStyle::Dialog);  // the small start window keeps its designed look
  EXPECT_FALSE(window.horzScrollBar().visible);
  window.setBorderStyle(BorderStyle::None);
  window.setAutoScroll(false);
  EXPECT_FALSE(window.horzScrollBar().visible);
  window.setAutoScroll(true);
  wide.setVisible(false);
  EXPECT_FALSE(window.horzScrollBar().visible);
  EXPECT_EQ(window.clientWidth(), 300);
}

TEST_F(ScrollView, PositionsStopAtTheEndsAndFollowAShrinkingRange) {
  Panel& wide = add<Panel>("Wide", 0, 0, 1000, 100);
  window.scrollTo(5000, 5000);
  EXPECT_EQ(x(), 1000 - 300);
  EXPECT_EQ(y(), 0) << "no vertical bar: nothing to scroll";
  wide.setWidth(500);
  EXPECT_EQ(x(), 200);
  wide.setWidth(1000);
  EXPECT_EQ(x(), 200) << "a range that grows again does not bring the old place back";
  const uint64_t before = window.version();
  window.scrollTo(200, 0);
  EXPECT_EQ(window.version(), before) << "scrolling to where the view stands changes nothing";
}

TEST_F(ScrollView, ThePictureAndTheHitTestFollowTheView) {
  Panel& far = add<Panel>("Far", 600, 10, 50, 50);
  far.setColor(0x0000FF);  // red
  add<Panel>("Wide", 0, 0, 1000, 5);
  EXPECT_EQ(hitTest(window, 210, 20), nullptr);
  window.scrollTo(400, 0);
  EXPECT_EQ(hitTest(window, 210, 20), &far);
  EXPECT_EQ(unreachableReason(window, far), "");
  EXPECT_EQ(paintWindow(window).at(210, 20), 0xFFFF0000u);
  window.scrollTo(0, 0);
  EXPECT_EQ(unreachableReason(window, far), "Far lies outside the client area");
  EXPECT_EQ(hitTest(window, 100, 200 - kBar), nullptr) << "the bar is not part of the client area";
}

TEST_F(ScrollView, TheMouseMovesTheViewByLinePageThumbAndWheel) {
  add<Panel>("Big", 0, 0, 1000, 1000);
  const int32_t barY = 200 - kBar + 5, barX = 300 - kBar + 5;
  click(300 - kBar - 5, barY);  // the right arrow
  EXPECT_EQ(x(), 8);
  click(5, barY);  // the left arrow
  EXPECT_EQ(x(), 0);
  click(250, barY);  // the track right of the thumb: a page, the view's width
  EXPECT_EQ(x(), 300 - kBar);
  click(barX, 190 - kBar - 5);  // the down arrow
  EXPECT_EQ(y(), 8);

  // The vertical thumb starts below the up arrow; dragged to the bottom it ends the range.
  mouse.press(barX, kBar + 20, false);
  mouse.drag(barX, 10000);
  mouse.release(barX, 10000);
  EXPECT_EQ(y(), 1000 - (200 - kBar));

  mouse.wheel(0, 1, false);  // one notch away from the player: three lines up
  EXPECT_EQ(y(), 1000 - (200 - kBar) - 24);
  mouse.wheel(0, -1, true);  // Shift: sideways
  EXPECT_EQ(x(), 300 - kBar + 24);
}

}  // namespace
}  // namespace skid
