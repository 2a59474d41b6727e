// The run's states end to end on the scheduler: the wreck sequence (wreck, commands off, "Dead!"
// and results, clock stopped, each on the next tick of its own timer) and the finish sequence,
// which repeats while the car falls back into the finish box.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/input.h"
#include "app/keys.h"
#include "race_fixture.h"

namespace skid::test {
namespace {

// What one handler left behind, recorded right after it ran.
struct Event {
  std::string timer;
  int64_t tick;
  bool wrecked, commands, dead, results, won, clock;
  int32_t top;
};

class RunLog {
 public:
  explicit RunLog(RaceGame& g)
      : g_(g),
        spies_{spy(*g.f.Timer4, "Timer4"), spy(*g.f.Timer13, "Timer13"), spy(*g.f.Timer6, "Timer6"),
               spy(*g.f.Timer11, "Timer11")} {}

  const std::vector<Event>& events() const { return events_; }

  // The first event of `timer` after index `from`, or -1.
  int next(const std::string& timer, int from) const {
    for (int i = from + 1; i < int(events_.size()); ++i)
      if (events_[i].timer == timer) return i;
    return -1;
  }
  int first(bool Event::*flag, bool value, int from = -1) const {
    for (int i = from + 1; i < int(events_.size()); ++i)
      if (events_[i].*flag == value) return i;
    return -1;
  }

 private:
  std::unique_ptr<TickSpy> spy(Timer& t, std::string name) {
    return std::make_unique<TickSpy>(t, [this, name] {
      const TForm1& f = g_.f;
      events_.push_back({name, g_.app().scheduler().currentTick(), f.vc1->visible(), f.Left1->enabled(),
                         f.del->visible(), f.bas->visible(), f.win->visible(), f.Timer->enabled(), f.v1->top()});
    });
  }

  RaceGame& g_;
  std::vector<Event> events_;
  std::unique_ptr<TickSpy> spies_[4];
};

TEST(RaceRunStates, WreckSequence) {
  RaceGame g;
  RunLog log(g);
  g.place(180, 500);  // in the crusher's column
  g.waitMs(4000);

  const auto& e = log.events();
  const int wreck = log.first(&Event::wrecked, true);
  ASSERT_GE(wreck, 0);
  EXPECT_EQ(e[wreck].timer, "Timer4") << "the crush test wrecks the car";
  EXPECT_EQ(e[wreck].tick * g.tickUs(), 2'500'000) << "when the crusher first reaches the bottom";

  // Commands go off at the next Timer13 tick, not before.
  const int off = log.next("Timer13", wreck);
  ASSERT_GE(off, 0);
  EXPECT_EQ(log.first(&Event::commands, false), off);
  EXPECT_EQ(e[off].tick, e[wreck].tick + 1);

  // "Dead!" and the results at the next Timer6 tick, within a second.
  const int dead = log.next("Timer6", wreck);
  ASSERT_GE(dead, 0);
  EXPECT_EQ(log.first(&Event::dead, true), dead);
  EXPECT_EQ(log.first(&Event::results, true), dead);
  EXPECT_LE((e[dead].tick - e[wreck].tick) * g.tickUs(), 1'000'000);

  // The clock stops at the next Timer11 tick.
  const int stopped = log.next("Timer11", dead);
  ASSERT_GE(stopped, 0);
  EXPECT_EQ(log.first(&Event::clock, false), stopped);
  EXPECT_EQ(e[stopped].tick, e[dead].tick + 1);

  EXPECT_FALSE(g.f.win->visible());
  EXPECT_TRUE(g.T() >= 500 && g.T() <= 502) << "the wreck stays on the ground line";

  // A press now does nothing.
  const int32_t left = g.L();
  keyDown(g.app(), g.session().window1(), keys::Insert);
  EXPECT_EQ(g.L(), left);
}

TEST(RaceRunStates, PressBetweenWreckAndTimer13StillMovesTheWreck) {
  RaceGame g;
  g.place(300, 500);
  g.f.WreckCar();
  g.f.Left1Click();
  EXPECT_EQ(g.L(), 302);
  EXPECT_EQ(g.f.vc1->left(), 302);
  g.tick();
  EXPECT_FALSE(g.f.Left1->enabled());
  EXPECT_FALSE(g.f.Left2->enabled());
  EXPECT_FALSE(g.f.Left3->enabled());
}

TEST(RaceRunStates, WreckedOnTheMiddlePlatformStaysHeld) {
  RaceGame g;
  g.place(500, 344);
  g.f.WreckCar();
  g.waitMs(2000);
  EXPECT_TRUE(g.T() >= 342 && g.T() <= 347) << g.T();
  EXPECT_TRUE(g.f.del->visible());
}

TEST(RaceRunStates, FinishSequenceRepeatsWhileTheCarFallsBackIntoTheBox) {
  RaceGame g;
  RunLog log(g);
  g.place(910, 260);
  g.waitMs(3000);

  const auto& e = log.events();
  const int won = log.first(&Event::won, true);
  ASSERT_GE(won, 0);
  EXPECT_EQ(e[won].timer, "Timer11");
  EXPECT_TRUE(e[won].results);
  EXPECT_TRUE(e[won].clock) << "the clock test comes before the rules";
  EXPECT_GE(e[won].top, 81);
  EXPECT_LE(e[won].top, 84);
  const int stopped = log.next("Timer11", won);
  ASSERT_GE(stopped, 0);
  EXPECT_FALSE(e[stopped].clock);
  EXPECT_EQ(e[stopped].tick, e[won].tick + 1);

  // Each fall back into the box repeats the finish, about 67 ticks apart.
  std::vector<int64_t> finishes;
  for (size_t i = 1; i < e.size(); ++i)
    if (e[i].timer == "Timer11" && e[i].top < 100 && e[i - 1].top > 250) finishes.push_back(e[i].tick);
  ASSERT_GE(finishes.size(), 3u);
  for (size_t i = 1; i < finishes.size(); ++i) {
    EXPECT_GE(finishes[i] - finishes[i - 1], 66);
    EXPECT_LE(finishes[i] - finishes[i - 1], 68);
  }

  for (const Event& ev : e) EXPECT_TRUE(ev.commands) << "the commands stay on after the finish";
  EXPECT_FALSE(g.f.del->visible());
  EXPECT_TRUE(g.f.win->visible());
}

TEST(RaceRunStates, WreckAfterTheFinishShowsDeadToo) {
  RaceGame g;
  g.place(910, 281);
  g.tick();
  ASSERT_TRUE(g.f.win->visible());
  g.place(180, 500);
  g.waitMs(3000);
  EXPECT_TRUE(g.wrecked());
  EXPECT_TRUE(g.f.del->visible());
  EXPECT_TRUE(g.f.win->visible());
}

}  // namespace
}  // namespace skid::test
