// The mouse on the main window: it reaches what the painter shows where it points. Buttons take a
// click that goes down and up on them; text fields put the caret where pressed and select by dragging;
// track bars and scroll bars follow their thumbs, step at their arrows and page on their tracks.
#include <gtest/gtest.h>

#include <memory>

#include "app/controls.h"
#include "app/keys.h"
#include "app/window.h"
#include "input/pointer_input.h"
#include "paint/fonts.h"
#include "paint/range_geometry.h"
#include "paint/text_field.h"
#include "sim/session.h"

namespace skid {
namespace {

class Pointer : public ::testing::Test {
 protected:
  sim::Session session{{.plain = true, .seed = 1}};
  Window window{"Test"};
  // Members are built in declaration order, so the session and window exist before the pointer
  // input takes them.
  PointerInput mouse{session.app(), window};
  int clicks = 0;

  void SetUp() override { window.setClientSize(300, 200); }

  // Adds a control at the top level, with no parent, and places it at the given bounds.
  template <class T>
  T& add(const char* name, int32_t l, int32_t t, int32_t w, int32_t h) {
    T& c = window.add(std::make_unique<T>(window, name), nullptr);
    c.setBounds(l, t, w, h);
    return c;
  }
  // The painter's layout helpers take a control's bounds as a Rect.
  static Rect boundsOf(const Control& c) { return {c.left(), c.top(), c.width(), c.height()}; }
  // A press and a release at the same point.
  void click(int32_t x, int32_t y) {
    mouse.press(x, y, false);
    mouse.release(x, y);
  }
};

TEST_F(Pointer, AButtonTakesTheClickOnlyWhenReleasedOverIt) {
  Button& b = add<Button>("B", 10, 10, 75, 25);
  // The handler receives the address of `clicks` as its context and counts each click there.
  b.setOnClick(Handler{[](void* n) { ++*static_cast<int*>(n); }, &clicks});
  // Pressed on the button but released outside it at (200, 150): no click.
  mouse.press(20, 20, false);
  mouse.release(200, 150);
  EXPECT_EQ(clicks, 0);
  click(20, 20);
  EXPECT_EQ(clicks, 1);
  b.setEnabled(false);
  click(20, 20);
  EXPECT_EQ(clicks, 1);
}

TEST_F(Pointer, ACheckBoxFlipsAndACoveredOneGetsNothing) {
  CheckBox& box = add<CheckBox>("Box", 10, 10, 97, 17);
  CheckBox& covered = add<CheckBox>("Covered", 10, 50, 97, 17);
  // The panel, added after the second box, lies over rows 45 to 74, so the click at y = 55 reaches
  // the panel and not the box beneath it.
  add<Panel>("Cover", 0, 45, 300, 30);
  click(15, 15);
  EXPECT_TRUE(box.checked());
  click(15, 55);
  EXPECT_FALSE(covered.checked());
}

TEST_F(Pointer, PressingATextFieldPutsTheCaretWhereTheLettersAreAndDraggingSelects) {
  Edit& e = add<Edit>("Field", 10, 10, 200, 24);
  e.setText("Level 1");
  const EditLayout layout = editLayout(e, boundsOf(e));
  // Both x positions are measured from where the layout starts the text, so pressing at afterLev
  // lands between the third and fourth letters, giving caret 3, and dragging to afterLevel gives
  // caret 5 while the anchor stays at 3.
  const int32_t afterLev = int32_t(layout.textX + fonts::textWidth(e.style(), "Lev"));
  const int32_t afterLevel = int32_t(layout.textX + fonts::textWidth(e.style(), "Level"));

  mouse.press(afterLev, 20, false);
  EXPECT_EQ(window.focus(), &e);
  EXPECT_EQ(e.caret(), 3u);
  mouse.drag(afterLevel, 20);
  mouse.release(afterLevel, 20);
  EXPECT_EQ(e.anchor(), 3u);
  EXPECT_EQ(e.caret(), 5u);

  mouse.press(1000, 20, false);  // outside: nothing happens to the field
  mouse.release(1000, 20);
  EXPECT_EQ(e.caret(), 5u);
}

TEST_F(Pointer, ATrackBarPagesTowardsTheClickAndFollowsItsThumb) {
  TrackBar& bar = add<TrackBar>("Track", 16, 56, 193, 33);
  bar.setRange(0, 10);
  const TrackBarGeometry g = trackBarGeometry(bar, boundsOf(bar));
  const int32_t y = int32_t(g.channel.y + 1);

  // From 0, a click at position 10's centre moves one page, two positions, to 2; from 2, a click
  // at position 3 stops at 3 rather than paging on to 4.
  click(int32_t(g.centreOf(10, 0, 10)), y);
  EXPECT_EQ(bar.position(), 2) << "one page of two positions towards the click";
  click(int32_t(g.centreOf(3, 0, 10)), y);
  EXPECT_EQ(bar.position(), 3) << "a page stops at the position under the pointer";

  const TrackBarGeometry now = trackBarGeometry(bar, boundsOf(bar));
  mouse.press(int32_t(now.thumb.x + 2), int32_t(now.thumb.y + 5), false);
  // Once the thumb is pressed, dragging with y = 0, off the channel, still sets the position from
  // x alone.
  mouse.drag(int32_t(g.centreOf(8, 0, 10)), 0);
  mouse.release(int32_t(g.centreOf(8, 0, 10)), 0);
  EXPECT_EQ(bar.position(), 8);
  EXPECT_EQ(window.focus(), &bar);
}

TEST_F(Pointer, AScrollBarStepsAtItsArrowsPagesOnItsTrackAndFollowsItsThumb) {
  ScrollBar& bar = add<ScrollBar>("Scroll", 24, 152, 177, 25);
  bar.setPosition(50);
  const ScrollBarGeometry g = scrollBarGeometry(bar, boundsOf(bar));
  // Row 160 lies within the bar's rows, 152 to 176.
  const int32_t y = 160;

  click(int32_t(g.leftArrow.x + 2), y);
  // Each arrow steps by one: 50 becomes 49, then two right clicks give 51, and a click near the
  // track's right end moves it to 52.
  EXPECT_EQ(bar.position(), 49);
  click(int32_t(g.rightArrow.x + 2), y);
  click(int32_t(g.rightArrow.x + 2), y);
  EXPECT_EQ(bar.position(), 51);
  click(int32_t(g.track.right() - 2), y);
  EXPECT_EQ(bar.position(), 52);

  const ScrollBarGeometry now = scrollBarGeometry(bar, boundsOf(bar));
  mouse.press(int32_t(now.thumb.x + 3), y, false);
  mouse.drag(int32_t(g.track.right() + 40), y);  // dragged beyond the end: the thumb stops there
  mouse.release(int32_t(g.track.right() + 40), y);
  EXPECT_EQ(bar.position(), 100);
}

TEST_F(Pointer, TheArrowKeysMoveTheFocusedRangeControl) {
  TrackBar& bar = add<TrackBar>("Track", 16, 56, 193, 33);
  bar.setRange(0, 2);
  // With nothing focused, the key is not taken.
  EXPECT_FALSE(rangeKey(window, keys::Right)) << "nothing focused";
  window.setFocus(&bar);
  EXPECT_TRUE(rangeKey(window, keys::Right));
  // The third Right press on the 0..2 range still returns true, but the position stays at 2.
  EXPECT_TRUE(rangeKey(window, keys::Right));
  EXPECT_TRUE(rangeKey(window, keys::Right));
  EXPECT_EQ(bar.position(), 2);
  EXPECT_TRUE(rangeKey(window, keys::Home));
  EXPECT_EQ(bar.position(), 0);
  // A key that is not an arrow or Home is left to other handlers.
  EXPECT_FALSE(rangeKey(window, 'A'));
}

}  // namespace
}  // namespace skid
