// The intro on the main window and the scaling window's sequence, on the virtual clock.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/form1.h"
#include "app/form3.h"
#include "screens_player.h"

namespace skid {
namespace {

using test::Player;

constexpr const char* kMenuMusic = "Data/Sound/Orvane.sd";
constexpr const char* kLevelMusic = "Data/Sound/Machine Track.sd";

class Intro : public ::testing::Test {
 protected:
  // Advances to `ms` after the start.
  void at(double ms) { session.waitUs(int64_t(ms * 1000) - session.nowUs()); }

  sim::Session session{test::plainProgram()};
  TForm1& f = session.form1();
  Window& window = session.window1();
  Player player{session};
};

TEST_F(Intro, TurnsTheSmallWindowIntoAFullScreenOneAtFourSecondsAndEndsAtTwelve) {
  at(3900);
  EXPECT_EQ(window.windowState(), WindowState::Normal);
  EXPECT_EQ(window.borderStyle(), BorderStyle::Dialog);
  EXPECT_TRUE(f.Panel17->visible());
  EXPECT_FALSE(player.canReach("BitBtn33")) << "Skip Intro lies under the cover panel";

  at(4100);
  EXPECT_EQ(window.windowState(), WindowState::Maximized);
  EXPECT_TRUE(window.autoScroll());
  EXPECT_EQ(window.formStyle(), FormStyle::MDIForm);
  EXPECT_EQ(window.borderStyle(), BorderStyle::None);
  EXPECT_EQ(window.position(), Position::Default);
  EXPECT_FALSE(f.Tauto->enabled());
  EXPECT_TRUE(player.canReach("BitBtn33"));
  EXPECT_FALSE(f.Label24->visible());

  at(9100);
  EXPECT_TRUE(f.Label24->visible());
  EXPECT_FALSE(f.Timer22->enabled());

  at(11900);
  EXPECT_TRUE(f.Panel16->visible());
  EXPECT_EQ(session.sound().count, 0);

  at(12100);
  EXPECT_FALSE(f.Panel16->visible());
  EXPECT_FALSE(f.Timer19->enabled());
  EXPECT_FALSE(f.Timer20->enabled());
  EXPECT_TRUE(player.canReach("BitBtn11"));
  EXPECT_EQ(session.sound().last, kMenuMusic);
}

// Four steps of 5 px at 1, 2, 3 and 4 s; the fourth comes before Timer20's first re-timing.
TEST_F(Intro, TheIntroCarMovesFourTimesAndEndsAtLeft28) {
  const struct {
    double ms;
    int32_t left;
  } kSteps[] = {{900, 8}, {1100, 13}, {2100, 18}, {3100, 23}, {3900, 23}, {4100, 28}, {12100, 28}, {60000, 28}};
  for (const auto& step : kSteps) {
    at(step.ms);
    EXPECT_EQ(f.vx1->left(), step.left) << "at " << step.ms << " ms";
  }
}

// Every re-timing restarts Timer21's count with an interval of 0 or far beyond the next
// re-timing, so it never ticks again.
TEST_F(Intro, Timer20CountsTimer21sIntervalDownThroughZeroAndWraps) {
  at(4000);
  std::vector<uint32_t> intervals;
  while (session.nowUs() < 12'100'000) {
    session.waitUs(session.app().scheduler().baseTickUs());
    if (f.Timer21->interval() != (intervals.empty() ? 1000u : intervals.back()))
      intervals.push_back(f.Timer21->interval());
  }
  const std::vector<uint32_t> first = {900, 800, 700, 600, 500, 400, 300, 200, 100, 0, 4294967196u, 4294967096u};
  ASSERT_GT(intervals.size(), first.size());
  EXPECT_EQ(std::vector<uint32_t>(intervals.begin(), intervals.begin() + first.size()), first);
  for (size_t n = 1; n < intervals.size(); ++n) EXPECT_EQ(intervals[n - 1] - intervals[n], 100u);
  EXPECT_TRUE(f.Timer21->enabled());

  const uint32_t last = f.Timer21->interval();
  at(20000);
  EXPECT_EQ(f.Timer21->interval(), last) << "Timer19 stopped the re-timing at 12 s";
}

TEST_F(Intro, SkipIntroBeforeFourSecondsStillLetsTheWindowMaximize) {
  at(2000);
  f.BitBtn33Click();  // only code can run it now: the cover panel lies over the button
  EXPECT_FALSE(f.Panel16->visible());
  EXPECT_TRUE(f.Timer1->enabled());
  at(2100);
  EXPECT_EQ(session.sound().last, kMenuMusic);

  at(4100);
  EXPECT_EQ(window.windowState(), WindowState::Maximized);
  EXPECT_EQ(window.borderStyle(), BorderStyle::None);
}

// Skip Intro stops no intro timer: the title still appears on the hidden panel, and the end of
// the intro still comes at 12 s.
TEST_F(Intro, SkipIntroAfterFourSecondsLeavesTheIntroTimersRunning) {
  at(5000);
  player.click("BitBtn33");
  EXPECT_FALSE(f.Panel16->visible());
  EXPECT_TRUE(f.Timer1->enabled());
  EXPECT_TRUE(player.canReach("BitBtn11"));

  at(9100);
  EXPECT_TRUE(f.Label24->visible());
  EXPECT_TRUE(f.Timer20->enabled());
  at(12100);
  EXPECT_FALSE(f.Timer20->enabled());
  EXPECT_FALSE(f.Timer19->enabled());
}

// Level play started before 12 s: the end of the intro starts the menu music timer again, and
// from then on the two tracks take turns, each restarting every 115 s.
TEST_F(Intro, EndOfIntroRestartsTheMenuMusicTimerDuringLevelPlay) {
  at(5000);
  player.click("BitBtn33");
  at(6000);
  player.click("BitBtn11");  // "Start levels"
  EXPECT_FALSE(f.Timer1->enabled());

  at(12100);
  EXPECT_TRUE(f.Timer1->enabled());
  EXPECT_EQ(session.sound().last, kLevelMusic);

  at(126900);
  EXPECT_EQ(session.sound().last, kLevelMusic) << "Timer18 restarted the level music at 121 s";
  at(127100);
  EXPECT_EQ(session.sound().last, kMenuMusic) << "115 s after Timer19 enabled Timer1";
}

TEST_F(Intro, TheScalingWindowRestoresLosesItsColourMaximizesAndHidesItself) {
  Window& scaling = session.app().form3Window();
  const Color desktop = scaling.color();
  const struct {
    double ms;
    WindowState state;
    Color colour;
    bool visible;
  } kTimeline[] = {
      {450, WindowState::Minimized, desktop, true},       {550, WindowState::Normal, desktop, true},
      {1250, WindowState::Normal, desktop, true},         {1350, WindowState::Normal, colors::None, true},
      {3250, WindowState::Normal, colors::None, true},    {3350, WindowState::Maximized, colors::None, true},
      {4250, WindowState::Maximized, colors::None, true}, {4350, WindowState::Maximized, colors::None, false},
      {60000, WindowState::Maximized, colors::None, false},
  };
  for (const auto& row : kTimeline) {
    at(row.ms);
    SCOPED_TRACE(std::to_string(row.ms) + " ms");
    EXPECT_EQ(scaling.windowState(), row.state);
    EXPECT_EQ(scaling.color(), row.colour);
    EXPECT_EQ(scaling.visible(), row.visible);
  }
  TForm3& form3 = session.app().form3();
  for (skid::Timer* t : {form3.Timer1, form3.Timer2, form3.Timer3, form3.Timer4}) EXPECT_FALSE(t->enabled());
}

}  // namespace
}  // namespace skid
