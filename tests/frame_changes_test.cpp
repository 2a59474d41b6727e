// A frame repaints only the controls that moved, came, went or say they changed. Whatever changes,
// the screen must then show exactly what a whole new picture shows: a change the frame is not told
// about leaves stale pixels on the screen. The frame paints an area in pieces, anywhere in any
// target, and each piece must be what the whole picture holds there.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "app/controls.h"
#include "app/keys.h"
#include "app/menu.h"
#include "app/window.h"
#include "input/player_keys.h"
#include "paint/frame.h"
#include "paint/painter.h"
#include "frame_screen.h"
#include "place_control.h"
#include "screens_player.h"

namespace skid {
namespace {

constexpr Color kBlue = 0xFF0000, kYellow = 0x00FFFF;

struct Change {
  const char* name;
  std::function<void()> make;
};

// A menu bar; a blue panel holding a sprite, a label, a check box, a text field, a track bar and an
// inner panel with a radio button; a button; a panel far to the right that the view scrolls to; a
// spare panel that the changes lay over the others.
class FrameChanges : public ::testing::Test {
 protected:
  Window window{"Test"};
  FrameScreen shown;

  void SetUp() override {
    shown.stripPixels = 100;  // a strip of one row across the window, of a few down a control
    window.setClientSize(200, 150);
    auto& root = window.add(std::make_unique<MenuItem>(window, "Menu"), nullptr);
    window.setMenu(&root);
    window.add(std::make_unique<MenuItem>(window, "Game"), &root).setText("Game");
    window.add(std::make_unique<MenuItem>(window, "Help"), &root).setText("Help");

    Panel& outer = add<Panel>("Outer", nullptr, 0, 0, 150, 100);
    outer.setColor(kBlue);
    add<Image>("Car", &outer, 4, 4, 33, 33).setPicture(Picture::Car);
    add<Label>("Score", &outer, 40, 4, 10, 10).setText("10");
    add<CheckBox>("Box", &outer, 4, 40, 60, 17).setText("Sound");
    add<Edit>("Field", &outer, 70, 4, 60, 21).setText("Name");
    add<TrackBar>("Track", &outer, 4, 60, 80, 30);
    Panel& inner = add<Panel>("Inner", &outer, 90, 40, 56, 56);
    inner.setText("In");
    add<RadioButton>("Radio", &inner, 2, 2, 50, 17).setText("One");
    add<Button>("Go", nullptr, 0, 102, 60, 16).setText("Go");
    add<Panel>("Far", nullptr, 360, 0, 40, 40).setColor(kYellow);
    add<Panel>("Spare", nullptr, 210, 0, 10, 10);
    shown.show(window);
  }

  template <class T>
  T& add(const char* name, Control* parent, int32_t l, int32_t t, int32_t w, int32_t h) {
    return placeControl<T>(window, name, parent, l, t, w, h);
  }
  template <class T = Control>
  T& the(const char* name) {
    return static_cast<T&>(*window.find(name));
  }
};

TEST_F(FrameChanges, EachShowsInTheNextFrameAsAWholeRepaintWould) {
  const Change changes[] = {
      {"label text, the label sizing itself", [&] { the("Score").setText("12345"); }},
      {"label font", [&] { the("Score").setStyle({.px = 19, .bold = true}); }},
      {"label made opaque", [&] { the<Label>("Score").setTransparent(false); }},
      {"caption colour", [&] { the("Box").setStyle({.color = colors::Red}); }},
      {"sprite frame", [&] { the<Image>("Car").setPicture(Picture::SpectatorFrame, 3); }},
      {"parent moved, its children with it", [&] { the("Outer").setLeft(6); }},
      {"parent narrowed, clipping its children", [&] { the("Outer").setWidth(100); }},
      {"parent colour, behind a check box", [&] { the("Outer").setColor(colors::Silver); }},
      {"inner panel hidden with its radio button", [&] { the("Inner").setVisible(false); }},
      {"inner panel shown again", [&] { the("Inner").setVisible(true); }},
      {"radio button checked", [&] { the<RadioButton>("Radio").setChecked(true); }},
      {"panel caption to the left", [&] { the<Panel>("Inner").setCaptionLeft(true); }},
      {"text field without its border", [&] { the<Edit>("Field").setBordered(false); }},
      {"track bar range, its position kept", [&] { the<TrackBar>("Track").setRange(0, 4); }},
      {"track bar position", [&] { the<TrackBar>("Track").setPosition(3); }},
      {"focus to the text field", [&] { window.setFocus(&the("Field")); }},
      {"caret moved in the focused field", [&] { the<Edit>("Field").setCaret(1, false); }},
      {"focus moved on", [&] { window.setFocus(&the("Go")); }},
      {"button disabled", [&] { the("Go").setEnabled(false); }},
      {"a later panel laid over the others", [&] { the("Spare").setBounds(0, 0, 200, 150); }},
      {"the covering panel gone", [&] { the("Spare").setVisible(false); }},
      {"view scrolled", [&] { window.scrollTo(150, 0); }},
      {"view scrolled back", [&] { window.scrollTo(0, 0); }},
      {"menu bar caption", [&] { the("Help").setText("About"); }},
      {"menu bar item hidden", [&] { the("Game").setVisible(false); }},
      {"a control added", [&] { add<Panel>("Late", &the("Outer"), 20, 20, 30, 30).setColor(kYellow); }},
      {"window colour", [&] { window.setColor(kYellow); }},
      {"client size", [&] { window.setClientSize(190, 140); }},
  };
  for (const auto& [what, change] : changes) {
    const Pixmap before = shown.screen;
    change();
    shown.show(window);
    EXPECT_NE(shown.screen.pixels, before.pixels) << what << " shows nothing: the case tests nothing";
    EXPECT_EQ(shown.screen.pixels, paintWindow(window).pixels) << what;
  }
}

TEST_F(FrameChanges, ThatCannotShowRepaintNothing) {
  the("Spare").setBounds(0, 0, 200, 150);
  shown.show(window);
  const Change changes[] = {
      {"sprite moved under a covering panel", [&] { the("Car").setLeft(9); }},
      {"label text under a covering panel", [&] { the("Score").setText("99"); }},
      {"hidden panel's child restyled", [&] {
         the("Spare").setVisible(false);
         shown.show(window);
         the("Inner").setVisible(false);
         shown.show(window);
         the("Radio").setText("Two");
       }},
  };
  for (const auto& [what, change] : changes) {
    change();
    EXPECT_TRUE(shown.show(window).empty()) << what;
  }
}

// Tiles that cut through text, bevels, the menu bar and the scroll bars, painted into a larger target
// where the picture stands off its corner (as a window on the browser's screen): each must land
// where the whole picture has it, and leave the target's pixels around the picture as they were.
TEST_F(FrameChanges, PaintsAnyPieceWhereTheWholePictureHasIt) {
  window.setFocus(&the("Field"));
  shown.show(window);
  const Pixmap whole = paintWindow(window);
  constexpr int kLeft = 5, kTop = 3;
  constexpr uint32_t kAround = 0xFF123456u;
  Pixmap target(whole.width + 2 * kLeft, whole.height + 2 * kTop, kAround);
  for (int64_t y = 0; y < whole.height; y += 7)
    for (int64_t x = 0; x < whole.width; x += 13) shown.frame.paint(window, {x, y, 13, 7}, target, kLeft, kTop);
  for (int y = 0; y < target.height; ++y)
    for (int x = 0; x < target.width; ++x) {
      const bool inside = x >= kLeft && y >= kTop && x < kLeft + whole.width && y < kTop + whole.height;
      ASSERT_EQ(target.at(x, y), inside ? whole.at(x - kLeft, y - kTop) : kAround) << "pixel " << x << "," << y;
    }
}

// The real game: every frame of the intro, the main menu and a race, repainted where it changed,
// against whole pictures of the same moments.
TEST(FrameInTheGame, FollowsTheIntroAndARaceAsAWholeRepaintWould) {
  sim::Session session(test::plainProgram());
  Window& w = session.window1();
  test::Player player(session);
  FrameScreen shown;
  const auto framesOf = [&](int count, const std::function<void(int)>& eachTick) {
    for (int i = 0; i < count; ++i) {
      eachTick(i);
      session.waitUs(Scheduler::kDefaultBaseTickUs);
      shown.show(w);
      if (i % 8 == 7) {
        ASSERT_EQ(shown.screen.pixels, paintWindow(w).pixels) << "frame " << i;
      }
    }
  };
  framesOf(int(test::kAfterIntroMs * 1000 / Scheduler::kDefaultBaseTickUs), [](int) {});
  player.click("BitBtn15");  // Training
  player.click("BitBtn17");  // Start
  framesOf(640, [&](int i) {
    if (i % 2 == 0) playerKey(session.app(), w, keys::Insert);
  });
}

}  // namespace
}  // namespace skid
