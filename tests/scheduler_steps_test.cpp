// Advancing the clock jumps from one due tick to the next, finding the tick and the timers due at it
// in one pass over the armed timers; the game's real-time loop instead runs whichever tick the clock
// has reached. Both must deliver the same handlers at the same times in the same order, whatever
// the handlers do to each other's countdowns on the way.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "app/timer.h"
#include "app/window.h"
#include "timing/scheduler.h"

namespace skid {
namespace {

// Timers with periods around the base tick and far from it; each handler logs "name@us" and, as
// drawn from the seed, re-times, stops or starts another timer, as the game's handlers do.
class Stage {
 public:
  Stage(int64_t baseUs, uint32_t seed) : scheduler_(baseUs) {
    static constexpr uint32_t kIntervals[] = {1, 10, 15, 16, 17, 31, 32, 47, 100, 300, 500, 1000};
    std::mt19937 draw(seed);
    constexpr int kTimers = 12;
    for (int i = 0; i < kTimers; ++i) {
      Timer& t = window_.add(std::make_unique<Timer>(window_, std::string("t").append(std::to_string(i)), scheduler_), nullptr);
      t.setInterval(kIntervals[draw() % std::size(kIntervals)]);
      t.setEnabled(draw() % 4 != 0);
      timers_.push_back(&t);
    }
    for (int i = 0; i < kTimers; ++i) {
      Timer& other = *timers_[draw() % kTimers];
      const uint32_t interval = kIntervals[draw() % std::size(kIntervals)];
      const int whatEvery = int(draw() % 5);  // 0: nothing; 1: re-time; 2: stop; 3: start; 4: toggle self
      actions_.push_back([this, &other, interval, whatEvery, self = timers_[i], count = 0]() mutable {
        if (++count % 3 != 0) return;
        switch (whatEvery) {
          case 1: other.setInterval(interval); break;
          case 2: other.setEnabled(false); break;
          case 3: other.setEnabled(true); break;
          case 4: self->setInterval(interval); break;
          default: break;
        }
      });
    }
    for (int i = 0; i < kTimers; ++i) {
      timers_[i]->setOnTimer(Handler{[](void* p) { (*static_cast<std::function<void()>*>(p))(); }, &logged_[i]});
      logged_[i] = [this, i] {
        log.push_back(timers_[i]->name() + "@" + std::to_string(scheduler_.nowUs()));
        actions_[i]();
      };
      scheduler_.add(*timers_[i]);
    }
  }

  Scheduler& scheduler() { return scheduler_; }
  std::vector<std::string> log;

 private:
  Scheduler scheduler_;
  Window window_{"Timers"};
  std::vector<Timer*> timers_;
  std::vector<std::function<void()>> actions_;
  std::function<void()> logged_[12];
};

struct Grid {
  const char* name;
  int64_t baseUs;
};

class SchedulerSteps : public ::testing::TestWithParam<Grid> {};

TEST_P(SchedulerSteps, JumpingToEachDueTickDeliversAsRunningEveryTick) {
  const int64_t base = GetParam().baseUs;
  constexpr int64_t kTicks = 2000;
  for (uint32_t seed = 1; seed <= 20; ++seed) {
    Stage jumping(base, seed), waiting(base, seed), stepping(base, seed);
    jumping.scheduler().advanceTo(kTicks * base + base / 2);
    for (int64_t us = 0; us < kTicks * base;) waiting.scheduler().advanceTo(us += 7'777);  // a script's waits
    for (int64_t k = 1; k <= kTicks; ++k) stepping.scheduler().runTick(k);
    ASSERT_FALSE(stepping.log.empty());
    ASSERT_EQ(jumping.log, stepping.log) << "seed " << seed;
    ASSERT_EQ(waiting.log, stepping.log) << "seed " << seed;
  }
}

INSTANTIATE_TEST_SUITE_P(Grids, SchedulerSteps,
                         ::testing::Values(Grid{"Default", Scheduler::kDefaultBaseTickUs}, Grid{"Ten", 10'000},
                                           Grid{"Sixteen", 16'000}, Grid{"Odd", 12'345}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace skid
