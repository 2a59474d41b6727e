// The options panel: the border boxes, OK with each setting and music switch position, Cancel and
// Reset, and the "Sound Scroll" buttons with their unsigned interval arithmetic.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "app/form1.h"
#include "screens_player.h"

namespace skid {
namespace {

using test::Player;
using test::PrintTo;

// The options panel opened from the main menu, after the intro.
class Options : public ::testing::Test {
 protected:
  // Waits until the intro has left the main menu open, then opens the panel through the player's
  // hit test, so every test starts with the panel showing and a covered button fails the test
  // instead of being reached.
  Options() {
    session.waitMs(test::kAfterIntroMs);
    player.click("BitBtn13");  // "Option:"
  }
  // The order CheckBox4, CheckBox5, CheckBox6 matches the `checked` column of BorderClicks and the
  // all-clear literal in OkWithNoBorderBoxCheckedKeepsTheBorder.
  std::array<bool, 3> borderBoxes() const {  // "Simple A 01", "bs None", "bs Single"
    return {f.CheckBox4->checked(), f.CheckBox5->checked(), f.CheckBox6->checked()};
  }
  // Members are built in declaration order, so the session exists before `f`, `window` and
  // `player` bind to it; moving `session` below them would bind them to an unconstructed object.
  sim::Session session{test::plainProgram()};
  TForm1& f = session.form1();
  Window& window = session.window1();
  Player player{session};
};

// The clicks run in order on a fresh panel. For example, ToolWindowThenNone checks CheckBox4,
// which clears the starting CheckBox5; then CheckBox5 checks itself and clears CheckBox4, giving
// {false, true, false}.
struct BorderClicks {
  const char* name;
  std::vector<const char*> clicks;
  std::array<bool, 3> checked;  // CheckBox4, CheckBox5, CheckBox6
};

class BorderBoxes : public Options, public ::testing::WithParamInterface<BorderClicks> {};

// "bs None" is checked at start. At most one box stays checked, and none is allowed.
TEST_P(BorderBoxes, ExcludeEachOtherButMayAllBeClear) {
  for (const char* box : GetParam().clicks) player.click(box);
  EXPECT_EQ(borderBoxes(), GetParam().checked);
}

INSTANTIATE_TEST_SUITE_P(
    Screens, BorderBoxes,
    ::testing::Values(BorderClicks{"SingleClearsNone", {"CheckBox6"}, {false, false, true}},
                      BorderClicks{"ToolWindowClearsNone", {"CheckBox4"}, {true, false, false}},
                      BorderClicks{"CheckedNoneClickedOff", {"CheckBox5"}, {false, false, false}},
                      BorderClicks{"SingleClickedTwice", {"CheckBox6", "CheckBox6"}, {false, false, false}},
                      BorderClicks{"SingleThenToolWindow", {"CheckBox6", "CheckBox4"}, {true, false, false}},
                      BorderClicks{"ToolWindowThenNone", {"CheckBox4", "CheckBox5"}, {false, true, false}}),
    [](const auto& info) { return std::string(info.param.name); });

struct WindowSettings {
  const char* name;
  const char* borderBox;  // null: as at start, "bs None"
  const char* stateButton;  // null: as at start, "ws Maximized"
  BorderStyle border;
  WindowState state;
};

class OkAppliesWindowSettings : public Options, public ::testing::WithParamInterface<WindowSettings> {};

TEST_P(OkAppliesWindowSettings, ToTheMainWindow) {
  const WindowSettings& w = GetParam();
  // A null field skips the click, so that setting keeps its starting value.
  if (w.borderBox) player.click(w.borderBox);
  if (w.stateButton) player.click(w.stateButton);
  // Button1 is OK: it applies the border and state to the main window and hides the panel `o`.
  player.click("Button1");
  EXPECT_EQ(window.borderStyle(), w.border);
  EXPECT_EQ(window.windowState(), w.state);
  EXPECT_FALSE(f.o->visible());
}

INSTANTIATE_TEST_SUITE_P(
    Screens, OkAppliesWindowSettings,
    ::testing::Values(
        WindowSettings{"AsTheIntroLeftIt", nullptr, nullptr, BorderStyle::None, WindowState::Maximized},
        WindowSettings{"Single", "CheckBox6", nullptr, BorderStyle::Single, WindowState::Maximized},
        WindowSettings{"ToolWindowNormal", "CheckBox4", "RadioButton5", BorderStyle::ToolWindow, WindowState::Normal},
        WindowSettings{"Minimized", nullptr, "RadioButton4", BorderStyle::None, WindowState::Minimized}),
    [](const auto& info) { return std::string(info.param.name); });

// The first OK applies Single. After the panel is reopened, Single is unchecked so that no box is
// checked, and a second OK must leave Single in place rather than fall back to None.
TEST_F(Options, OkWithNoBorderBoxCheckedKeepsTheBorder) {
  player.click("CheckBox6");
  player.click("Button1");
  player.click("BitBtn13");
  player.click("CheckBox6");
  ASSERT_EQ(borderBoxes(), (std::array<bool, 3>{false, false, false}));
  player.click("Button1");
  EXPECT_EQ(window.borderStyle(), BorderStyle::Single);
}

struct SwitchPosition {
  const char* name;
  int32_t position;
  const char* played;  // null: no play request
};

class OkWithMusicSwitch : public Options, public ::testing::WithParamInterface<SwitchPosition> {};

// OK plays at once and leaves the music timers alone.
TEST_P(OkWithMusicSwitch, PlaysTheMenuMusicOrSilenceOrNothing) {
  const SwitchPosition& p = GetParam();
  // The click proves the track bar can be reached; the position is then set by code, since only
  // the value matters here.
  player.click("TrackBar1");
  f.TrackBar1->setPosition(p.position);
  // The sound count and interval are read after the switch moves, so the expectations measure only
  // what OK adds. For example, position 1 expects no new request and the same interval.
  const int64_t requests = session.sound().count;
  const uint32_t interval = f.Timer1->interval();

  player.click("Button1");

  EXPECT_EQ(session.sound().count, requests + (p.played ? 1 : 0));
  if (p.played) {
    EXPECT_EQ(session.sound().last, p.played);
  }
  EXPECT_EQ(f.Timer1->interval(), interval);
  EXPECT_TRUE(f.Timer1->enabled());
}

INSTANTIATE_TEST_SUITE_P(Screens, OkWithMusicSwitch,
                         ::testing::Values(SwitchPosition{"One", 0, "Data/Sound/Orvane.sd"},
                                           SwitchPosition{"Adj", 1, nullptr},
                                           SwitchPosition{"Off", 2, "Data/Sound/x"}),
                         [](const auto& info) { return std::string(info.param.name); });

// Cancel restores only ScrollBar1 (to 50) and the Timer1 interval (to 115000). The check box,
// radio button and track bar keep their edits but reach the window only through OK.
TEST_F(Options, CancelUndoesOnlyTheSoundScroll) {
  player.click("CheckBox6");
  player.click("RadioButton5");
  f.TrackBar1->setPosition(1);
  f.ScrollBar1->setPosition(20);
  f.Timer1->setInterval(7000);

  player.click("BitBtn29");  // "Cancel"

  EXPECT_FALSE(f.o->visible());
  EXPECT_EQ(f.ScrollBar1->position(), 50);
  EXPECT_EQ(f.Timer1->interval(), 115000u);
  EXPECT_TRUE(f.CheckBox6->checked());
  EXPECT_TRUE(f.RadioButton5->checked());
  EXPECT_EQ(f.TrackBar1->position(), 1);
  EXPECT_EQ(window.borderStyle(), BorderStyle::None) << "nothing applied without OK";
  EXPECT_EQ(window.windowState(), WindowState::Maximized);
}

// Reset restores the same two values as Cancel, but the panel stays open.
TEST_F(Options, ResetSetsTheSoundScrollBackAndLeavesThePanelOpen) {
  f.ScrollBar1->setPosition(20);
  f.Timer1->setInterval(7000);
  player.click("BitBtn32");
  EXPECT_EQ(f.ScrollBar1->position(), 50);
  EXPECT_EQ(f.Timer1->interval(), 115000u);
  EXPECT_TRUE(f.o->visible());
}

struct SoundScroll {
  const char* name;
  int32_t position;
  uint32_t interval;
  const char* button;
  int clicks;
  int32_t positionAfter;
  uint32_t intervalAfter;
};

class SoundScrollButtons : public Options, public ::testing::WithParamInterface<SoundScroll> {};

TEST_P(SoundScrollButtons, MoveTheBarAndShiftTheMenuMusicInterval) {
  const SoundScroll& s = GetParam();
  f.ScrollBar1->setPosition(s.position);
  f.Timer1->setInterval(s.interval);
  // Each press goes through the hit test, so a button covered by then fails the test.
  for (int n = 0; n < s.clicks; ++n) player.click(s.button);
  EXPECT_EQ(f.ScrollBar1->position(), s.positionAfter);
  EXPECT_EQ(f.Timer1->interval(), s.intervalAfter);
}

// The interval is unsigned 32-bit and shifts by 10000 a click modulo 2^32. Twelve minus steps from
// 115000 give -5000, which wraps to 4294962296. One minus step from 1 gives 4294957297, and one
// plus step from there gives 4294967297, which wraps back to 1.
INSTANTIATE_TEST_SUITE_P(
    Screens, SoundScrollButtons,
    ::testing::Values(SoundScroll{"MinusAt0", 0, 115000, "BitBtn30", 1, 45, 105000},
                      SoundScroll{"PlusAt100", 100, 115000, "BitBtn31", 1, 55, 125000},
                      SoundScroll{"MinusAt3Clamps", 3, 115000, "BitBtn30", 1, 0, 105000},
                      SoundScroll{"PlusAt97Clamps", 97, 115000, "BitBtn31", 1, 100, 125000},
                      SoundScroll{"ElevenMinus", 50, 115000, "BitBtn30", 11, 45, 5000},
                      SoundScroll{"TwelveMinusWraps", 50, 115000, "BitBtn30", 12, 40, 4294962296u},
                      SoundScroll{"MinusBeforeTheMusicEverPlayed", 50, 1, "BitBtn30", 1, 45, 4294957297u},
                      SoundScroll{"PlusWrapsBackToOne", 45, 4294957297u, "BitBtn31", 1, 50, 1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Options, SoundScrollDuringLevelPlayDoesNotStartTheMenuMusicTimer) {
  // Starting the levels turns Timer1 off; the plus button must still shift the interval without
  // turning the timer back on.
  f.BitBtn11Click();  // "Start levels", run by code: the open panel covers the button
  ASSERT_FALSE(f.Timer1->enabled());
  player.click("BitBtn31");
  EXPECT_FALSE(f.Timer1->enabled());
  EXPECT_EQ(f.Timer1->interval(), 125000u) << "115000 since the menu music played at 12 s";
}

}  // namespace
}  // namespace skid
