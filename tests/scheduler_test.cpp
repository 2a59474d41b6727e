// The timer rules the game's pace rests on: arming, re-arming, the floor and ceiling, wrap-around
// intervals, coalescing and delivery order.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/timer.h"
#include "app/window.h"
#include "timing/scheduler.h"

namespace skid {
namespace {

// A window of bare timers whose handlers log "name@ms" and may run an extra action.
struct Bench {
  Scheduler scheduler;
  Window window{"test"};
  std::vector<std::string> log;
  struct Slot {
    Bench* bench;
    Timer* timer;
    std::function<void()> action;
  };
  std::vector<std::unique_ptr<Slot>> slots;

  explicit Bench(int64_t baseUs = Scheduler::kDefaultBaseTickUs) : scheduler(baseUs) {}

  Timer& add(const std::string& name, uint32_t interval, bool enabled = true, bool withHandler = true) {
    auto& t = window.add(std::make_unique<Timer>(window, name, scheduler), nullptr);
    t.setInterval(interval);
    t.setEnabled(enabled);
    auto slot = std::make_unique<Slot>(Slot{this, &t, nullptr});
    if (withHandler)
      t.setOnTimer(Handler{[](void* p) {
                             auto* s = static_cast<Slot*>(p);
                             s->bench->log.push_back(s->timer->name() + "@" + ms(s->bench->scheduler.nowUs()));
                             if (s->action) s->action();
                           },
                           slot.get()});
    slots.push_back(std::move(slot));
    scheduler.add(t);
    return t;
  }
  void onTick(Timer& t, std::function<void()> action) {
    for (auto& s : slots)
      if (s->timer == &t) s->action = std::move(action);
  }
  static std::string ms(int64_t us) {
    std::string s = std::to_string(us / 1000);
    if (us % 1000) s.append(1, '.').append(std::to_string(us % 1000));
    return s;
  }
  int count(const std::string& name) const {
    int n = 0;
    for (const auto& e : log) n += e.rfind(name + "@", 0) == 0;
    return n;
  }
};

TEST(Scheduler, TimersWithoutHandlerOrIntervalNeverTick) {
  Bench b;
  b.add("Tfu1", 1, true, false);
  b.add("Tfu2", 100, false, false);
  Timer& zero = b.add("zero", 0);
  b.scheduler.advanceTo(2'000'000);
  EXPECT_TRUE(b.log.empty());

  zero.setInterval(300);  // a non-zero write arms it at once
  b.scheduler.advanceTo(2'400'000);
  EXPECT_EQ(b.log, std::vector<std::string>{"zero@2312.500"});
}

TEST(Scheduler, ThreeHundredMillisecondsLandOnBaseTicks) {
  Bench b;
  b.add("t", 300);
  b.scheduler.advanceTo(1'000'000);
  EXPECT_EQ(b.log, (std::vector<std::string>{"t@312.500", "t@625", "t@937.500"}));
}

TEST(Scheduler, RewritingTheSameValueKeepsTheBeatAndAChangeRestartsIt) {
  Bench b;
  Timer& kept = b.add("kept", 1000);
  Timer& restarted = b.add("restarted", 1000);
  b.scheduler.advanceTo(500'000);
  kept.setEnabled(true);  // already enabled: nothing happens
  restarted.setEnabled(false);
  restarted.setEnabled(true);  // a fresh period from now
  b.scheduler.advanceTo(1'600'000);
  EXPECT_EQ(b.log, (std::vector<std::string>{"kept@1000", "restarted@1500"}));
}

TEST(Scheduler, ShortIntervalsTickOncePerBaseTickAndStayInStep) {
  Bench b;
  b.add("gravity", 1);
  b.add("hold", 1);
  b.add("floor", 10);
  b.scheduler.advanceTo(1'000'000);
  EXPECT_EQ(b.count("gravity"), 64);
  EXPECT_EQ(b.count("hold"), 64);
  EXPECT_EQ(b.count("floor"), 64);
}

TEST(Scheduler, ALongHandlerMakesOneTickNotSeveral) {
  Bench b;
  b.add("fast", 1);
  b.scheduler.runTick(1);
  // The handler of tick 1 ran for 200 ms: the loop wakes at tick 14 and delivers once.
  b.scheduler.runTick(14);
  EXPECT_EQ(b.count("fast"), 2);
}

TEST(Scheduler, DueTimersRunInDueOrderAndADisarmedOneIsSkipped) {
  Bench b;
  Timer& late = b.add("late", 20);  // due 20 ms -> tick 2 (31.25)
  Timer& early = b.add("early", 16);  // due 16 ms -> tick 2 as well, but earlier
  Timer& victim = b.add("victim", 30);  // due 30 ms -> tick 2, disarmed by "early"
  b.onTick(early, [&] { victim.setEnabled(false); });
  (void)late;
  b.scheduler.advanceTo(40'000);
  EXPECT_EQ(b.log, (std::vector<std::string>{"early@31.250", "late@31.250"}));
}

TEST(Scheduler, TiesGoInFormOrder) {
  Bench b;
  b.add("first", 500);
  b.add("second", 500);
  b.scheduler.advanceTo(600'000);
  EXPECT_EQ(b.log, (std::vector<std::string>{"first@500", "second@500"}));
}

// Arming, disarming and re-arming in another order than the form's leaves ties in form order.
TEST(Scheduler, TiesStayInFormOrderWhateverOrderTimersWereArmedIn) {
  Bench b;
  Timer& first = b.add("first", 500, false);
  b.add("second", 500);
  Timer& third = b.add("third", 500);
  third.setEnabled(false);
  third.setEnabled(true);
  first.setEnabled(true);
  b.scheduler.advanceTo(600'000);
  EXPECT_EQ(b.log, (std::vector<std::string>{"first@500", "second@500", "third@500"}));
}

// Interval arithmetic wraps modulo 2^32; values past 2^31 - 1 ms mean never.
TEST(Scheduler, WrappedIntervalsNeverTick) {
  EXPECT_EQ(uint32_t(1) - 10000u, 4294957297u);
  EXPECT_EQ(4294957297u + 10000u, 1u);
  EXPECT_EQ(uint32_t(0) - 100u, 4294967196u);

  Bench b;
  Timer& t = b.add("music", 1);
  t.setInterval(t.interval() - 10000);
  EXPECT_EQ(t.interval(), 4294957297u);
  b.scheduler.advanceTo(int64_t(20) * 24 * 3600 * 1'000'000);  // twenty days
  EXPECT_TRUE(b.log.empty());
  t.setInterval(t.interval() + 10000);
  EXPECT_EQ(t.interval(), 1u);
  b.scheduler.advanceTo(b.scheduler.nowUs() + 20'000);
  EXPECT_EQ(b.count("music"), 1);
}

TEST(Scheduler, HandingOverAChainStartsTheNextTimersFullPeriod) {
  Bench b;
  Timer& a = b.add("a", 1000);
  Timer& next = b.add("next", 300, false);
  b.onTick(a, [&] {
    a.setEnabled(false);
    next.setEnabled(true);
  });
  b.scheduler.advanceTo(2'000'000);
  EXPECT_EQ(b.log, (std::vector<std::string>{"a@1000", "next@1312.500", "next@1625", "next@1937.500"}));
}

}  // namespace
}  // namespace skid
