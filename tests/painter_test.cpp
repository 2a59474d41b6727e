// The painter on small hand-built windows: pictures and their transparency, clipping, the drawing
// layers, hidden subtrees, the menu bar, and the frame that repaints only what changed.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "app/controls.h"
#include "app/menu.h"
#include "app/window.h"
#include "paint/frame.h"
#include "paint/painter.h"
#include "frame_screen.h"
#include "place_control.h"

namespace skid {
namespace {

// A Color is written in blue-green-red order, while painted pixels are ARGB. So this green paints
// as kGreen, and kPanelColor (0xFF0000) paints as kBlue, 0xFF0000FF.
constexpr Color kWindowColor = 0x00FF00;  // green
constexpr Color kPanelColor = 0xFF0000;   // blue
// Pixel values are ARGB with alpha in the top byte. kClear is fully transparent.
constexpr uint32_t kGreen = 0xFF00FF00u, kBlue = 0xFF0000FFu, kRed = 0xFFFF0000u, kClear = 0x00000000u;

std::shared_ptr<const Pixmap> solid(int w, int h, uint32_t argb) { return std::make_shared<Pixmap>(w, h, argb); }

// Every test paints a 64 x 48 green client area, with no menu unless the test adds one.
class Painter : public ::testing::Test {
 protected:
  Window window{"Test"};

  void SetUp() override {
    window.setClientSize(64, 48);
    window.setColor(kWindowColor);
  }

  template <class T>
  T& add(const char* name, Control* parent, int32_t l, int32_t t, int32_t w, int32_t h) {
    return placeControl<T>(window, name, parent, l, t, w, h);
  }
  Panel& panel(const char* name, Control* parent, int32_t l, int32_t t, int32_t w, int32_t h) {
    Panel& p = add<Panel>(name, parent, l, t, w, h);
    p.setColor(kPanelColor);
    return p;
  }
  Image& sprite(const char* name, Control* parent, int32_t l, int32_t t, int32_t w, int32_t h,
                std::shared_ptr<const Pixmap> picture) {
    Image& img = add<Image>(name, parent, l, t, w, h);
    img.setLoaded(name, std::move(picture));
    return img;
  }
  uint32_t pixel(int x, int y) const { return paintWindow(window).at(x, y); }
};

// The half-clear pixel is blended over the blue panel. Red is 0xFF at about half weight, giving
// 0x80, and blue is 0xFF at the remaining weight, giving 0x7F, hence 0xFF80007F. Its neighbour at
// x 6 stays pure red.
TEST_F(Painter, TransparentPicturePixelsShowWhatLiesBeneath) {
  Panel& p = panel("P", nullptr, 0, 0, 64, 48);
  auto icon = std::make_shared<Pixmap>(32, 32, kRed);
  for (int y = 0; y < 32; ++y)
    for (int x = 16; x < 32; ++x) icon->at(x, y) = kClear;  // the right half is the mask
  icon->at(5, 3) = 0x80FF0000u;  // half clear, in a row of opaque and clear pixels
  sprite("I", &p, 10, 10, 33, 33, icon);

  const Pixmap shot = paintWindow(window);
  EXPECT_EQ(shot.at(10 + 3, 10 + 3), kRed);
  EXPECT_EQ(shot.at(10 + 20, 10 + 3), kBlue);
  EXPECT_EQ(shot.at(10 + 5, 10 + 3), 0xFF80007Fu) << "half the red over half the blue";
  EXPECT_EQ(shot.at(10 + 6, 10 + 3), kRed);
}

// Narrow covers columns 0 to 24, so column 25 shows the window. Large is 34 x 40 at x 30, but its
// 32 x 32 picture ends at x 61 and y 31.
TEST_F(Painter, ASpriteShowsItsPictureUnscaledFromItsCornerClippedToItsBounds) {
  sprite("Narrow", nullptr, 0, 0, 25, 33, solid(32, 32, kRed));
  sprite("Large", nullptr, 30, 0, 34, 40, solid(32, 32, kRed));

  const Pixmap shot = paintWindow(window);
  EXPECT_EQ(shot.at(24, 5), kRed);
  EXPECT_EQ(shot.at(25, 5), kGreen) << "a 25-pixel-wide sprite cuts off its picture's right-hand columns";
  EXPECT_EQ(shot.at(30 + 31, 31), kRed);
  EXPECT_EQ(shot.at(30 + 31, 32), kGreen) << "the picture is not stretched to the sprite's size";
  EXPECT_EQ(shot.at(30 + 32, 5), kGreen);
}

// The button is added before the sprite, yet it still covers (15,15). Beyond the button's 30
// pixels, the sprite shows at (31,31). The yellow sprite, spanning 40 to 59, overlaps Top at 45
// and wins there.
TEST_F(Painter, WindowedControlsLieAboveTheSpritesAndLabelsOfTheirParent) {
  Panel& p = panel("P", nullptr, 0, 0, 64, 48);
  add<Button>("B", &p, 0, 0, 30, 30);
  sprite("Later", &p, 0, 0, 33, 33, solid(32, 32, kRed));  // later in form order, yet below the button
  sprite("Top", &p, 34, 0, 20, 20, solid(32, 32, kRed));
  sprite("AboveTop", &p, 40, 0, 20, 20, solid(32, 32, 0xFFFFFF00u));

  const Pixmap shot = paintWindow(window);
  EXPECT_NE(shot.at(15, 15), kRed);
  EXPECT_EQ(shot.at(31, 31), kRed) << "where the button ends, the sprite shows";
  EXPECT_EQ(shot.at(45, 5), 0xFFFFFF00u) << "of two sprites the later lies above";
}

// The hidden panel hides its sprite, so (15,15) shows the window. Small spans x 34 to 43, so the
// overhanging sprite's pixel at x 46 is cut off.
TEST_F(Painter, HiddenControlsTakeTheirChildrenWithThemAndChildrenStayInsideTheirParent) {
  Panel& hidden = panel("Hidden", nullptr, 0, 0, 30, 30);
  hidden.setVisible(false);
  sprite("InHidden", &hidden, 0, 0, 33, 33, solid(32, 32, kRed));
  Panel& small = panel("Small", nullptr, 34, 0, 10, 10);
  sprite("Overhanging", &small, 2, 2, 33, 33, solid(32, 32, kRed));

  const Pixmap shot = paintWindow(window);
  EXPECT_EQ(shot.at(15, 15), kGreen);
  EXPECT_EQ(shot.at(34 + 5, 5), kRed);
  EXPECT_EQ(shot.at(34 + 12, 5), kGreen) << "a child is clipped to its parent";
}

// Both labels are given a stored width of 4. The scan of rows 0 to 12 from x 10 looks for ink
// drawn by the clear label beyond that width.
TEST_F(Painter, ALabelSizesItselfToItsTextAndFillsItOnlyWhenOpaque) {
  Label& clear = add<Label>("Clear", nullptr, 0, 0, 4, 4);
  clear.setText("Wide label text");
  clear.setColor(kPanelColor);
  Label& opaque = add<Label>("Opaque", nullptr, 0, 24, 4, 4);
  opaque.setText("Wide label text");
  opaque.setColor(kPanelColor);
  opaque.setTransparent(false);

  const Pixmap shot = paintWindow(window);
  int inkBeyondStoredWidth = 0;
  for (int x = 10; x < 64; ++x)
    for (int y = 0; y < 13; ++y) inkBeyondStoredWidth += shot.at(x, y) != kGreen;
  EXPECT_GT(inkBeyondStoredWidth, 0) << "the text runs past the stored 4-pixel width";
  EXPECT_EQ(shot.at(1, 12), kGreen) << "a transparent label shows what lies beneath between its letters";
  EXPECT_EQ(shot.at(1, 24 + 12), kBlue) << "an opaque label fills its colour behind the text";
}

// An enabled caption draws in black. A disabled one draws no black at all and uses 0xFF808080
// instead.
TEST_F(Painter, DisabledCaptionsAreGreyed) {
  Button& b = add<Button>("B", nullptr, 0, 0, 64, 24);
  b.setText("Start");
  const auto inkOf = [&](uint32_t ink) {
    const Pixmap shot = paintWindow(window);
    int n = 0;
    for (uint32_t p : shot.pixels) n += p == ink;
    return n;
  };
  EXPECT_GT(inkOf(0xFF000000u), 0);
  b.setEnabled(false);
  EXPECT_EQ(inkOf(0xFF000000u), 0);
  EXPECT_GT(inkOf(0xFF808080u), 0);
}

TEST_F(Painter, TheMenuBarLiesAboveTheClientArea) {
  auto& root = window.add(std::make_unique<MenuItem>(window, "MainMenu1"), nullptr);
  window.setMenu(&root);
  // The item's text is only spaces, so the bar gets its height without any caption ink near the
  // checked pixels.
  window.add(std::make_unique<MenuItem>(window, "N1"), &root).setText("   ");
  sprite("Corner", nullptr, 0, 0, 33, 33, solid(32, 32, kRed));

  // The bar is added above the client area, not taken from it: the shot grows to bar + 48 rows,
  // and the sprite at client (0,0) starts at row `bar`.
  const int bar = menuBarHeight(window);
  ASSERT_GE(bar, 18);
  const Pixmap shot = paintWindow(window);
  EXPECT_EQ(shot.width, 64);
  EXPECT_EQ(shot.height, bar + 48);
  EXPECT_NE(shot.at(0, bar - 1), kRed);
  EXPECT_EQ(shot.at(0, bar), kRed);
}

// The cover panel is added later and fills the whole client area, so the sprite under it never
// shows.
TEST_F(Painter, AFrameRepaintsNothingWhenOnlyCoveredControlsChange) {
  Image& under = sprite("Under", nullptr, 0, 0, 33, 33, solid(32, 32, kRed));
  panel("Cover", nullptr, 0, 0, 64, 48);
  Frame frame;
  // The first update paints everything. ASSERT stops the test if it reports nothing, since the
  // empty check below would then prove nothing.
  ASSERT_FALSE(frame.update(window).empty());
  under.setLeft(5);
  under.setVisible(false);
  EXPECT_TRUE(frame.update(window).empty());
}

// The real window repaints only the areas that changed. Whatever changes, what it then shows must be
// what a whole new picture shows, or the screen would keep stale pixels.
TEST_F(Painter, AFrameUpdatedAfterEachChangeMatchesAWholeRepaint) {
  Panel& p = panel("P", nullptr, 0, 0, 64, 48);
  Image& img = sprite("I", &p, 0, 0, 33, 33, solid(32, 32, kRed));
  Panel& cover = panel("Cover", &p, 40, 30, 24, 18);
  Label& text = add<Label>("Text", &p, 2, 34, 10, 10);
  text.setText("ab");
  CheckBox& box = add<CheckBox>("Box", &p, 0, 30, 40, 17);
  Edit& edit = add<Edit>("Field", &p, 40, 0, 24, 20);
  edit.setText("abc");
  ScrollBar& bar = add<ScrollBar>("Bar", &p, 0, 20, 64, 10);

  // The changes apply one after another and build on each other. Hiding the panel, changing the
  // window colour and resizing come last, so the earlier changes are still visible when they are
  // checked.
  const std::pair<const char*, std::function<void()>> changes[] = {
      {"sprite moved", [&] { img.setTop(3); }},
      {"sprite moved under a panel", [&] { img.setLeft(36); }},
      {"covering panel hidden", [&] { cover.setVisible(false); }},
      {"picture replaced", [&] { img.setPicture(Picture::Pickup); }},
      {"label text", [&] { text.setText("a much longer text"); }},
      {"panel colour", [&] { p.setColor(colors::Silver); }},
      {"check mark", [&] { box.setChecked(true); }},
      {"caption", [&] { box.setText("SP1"); }},
      {"disabled", [&] { box.setEnabled(false); }},
      {"scroll position", [&] { bar.setPosition(70); }},
      {"focus", [&] { window.setFocus(&edit); }},
      {"caret", [&] { edit.setCaret(2, false); }},
      {"selection", [&] { edit.setCaret(0, true); }},
      {"panel hidden", [&] { p.setVisible(false); }},
      {"window colour", [&] { window.setColor(colors::Black); }},
      {"client size", [&] { window.setClientSize(60, 40); }},
  };
  FrameScreen shown;
  shown.show(window);
  for (const auto& [what, change] : changes) {
    change();
    // Each change must mark some area for repaint, and after that partial repaint the screen must
    // equal a whole new paint pixel for pixel.
    EXPECT_FALSE(shown.show(window).empty()) << what;
    EXPECT_EQ(shown.screen.pixels, paintWindow(window).pixels) << what;
  }
}

}  // namespace
}  // namespace skid
