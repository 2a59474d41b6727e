// Program-wide pieces: the wrapping counters, random(n), the per-event guard and the end of the program.
#include <gtest/gtest.h>

#include <climits>
#include <stdexcept>
#include <vector>

#include "app/counters.h"
#include "sim/session.h"

namespace skid {
namespace {

TEST(Counters, WrapPastTheLargestValueWithoutUndefinedBehaviour) {
  Counter c = INT32_MAX;
  c += 10;
  EXPECT_EQ(int32_t(c), INT32_MIN + 9);
  c += -20;
  EXPECT_EQ(int32_t(c), INT32_MAX - 10);
}

TEST(Random, ZeroOneAndNegativeRanges) {
  randomize(7);
  for (int i = 0; i < 200; ++i) {
    EXPECT_EQ(random(0), 0);
    EXPECT_EQ(random(1), 0);
    const int32_t v = random(-5);
    EXPECT_GE(v, 0);
    EXPECT_LE(v, 4);
    const int32_t w = random(INT32_MIN);
    EXPECT_GE(w, 0);
  }
}

TEST(Random, TheProgramSeedsOnceWhenTheMainWindowIsCreated) {
  auto draws = [] {
    sim::Session session({.seed = 42});
    std::vector<int32_t> v;
    for (int i = 0; i < 5; ++i) v.push_back(random(1000));
    return v;
  };
  EXPECT_EQ(draws(), draws());
}

TEST(EventGuard, AFaultIsReportedAndTheNextEventRuns) {
  sim::Session session({.seed = 1});
  TForm1& f = session.form1();
  int after = 0;
  f.c->setOnClick(Handler{[](void*) { throw std::runtime_error("no timer resource"); }, nullptr});
  session.app().runEvent(f.c->onClick());
  session.app().runEvent(Handler{[](void* p) { ++*static_cast<int*>(p); }, &after});
  EXPECT_EQ(session.faults(), "no timer resource\n");
  EXPECT_EQ(after, 1);
  EXPECT_TRUE(session.app().running());
}

// A timer whose handler fails before it re-arms fails again at every tick, as the music timer
// did when memory ran out: its fault is reported once while it keeps failing, the game goes on
// meanwhile, and the same fault is reported again only after a quiet second. Another handler's
// fault is its own.
TEST(EventGuard, AFaultRepeatedAtEveryTickIsReportedOnceAndTheGameGoesOn) {
  sim::Session session({.plain = true, .seed = 1});  // the tests run where the jet's icon files are not
  TForm1& f = session.form1();
  int failures = 0;
  const Handler failing{[](void* n) {
                          ++*static_cast<int*>(n);
                          throw std::runtime_error("out of memory");
                        },
                        &failures};
  for (Timer* t : {f.Timer1, f.Timer18}) t->setOnTimer(failing);
  f.Timer1->setEnabled(true);
  session.waitMs(3000);
  EXPECT_GE(failures, 3 * 60) << "it fails at every tick";
  EXPECT_EQ(session.faults(), "out of memory\n");
  EXPECT_GT(f.vx1->left(), 8) << "the intro car's timer goes on";
  EXPECT_TRUE(session.app().running());

  f.Timer18->setEnabled(true);
  session.waitMs(500);
  EXPECT_EQ(session.faults(), "out of memory\nout of memory\n") << "Timer18's own fault";

  f.Timer1->setEnabled(false);
  f.Timer18->setEnabled(false);
  session.waitMs(1000);
  f.Timer1->setEnabled(true);
  session.waitMs(100);
  EXPECT_EQ(session.faults(), "out of memory\nout of memory\nout of memory\n") << "after a quiet second";
}

TEST(Program, ClosingTheMainWindowEndsItWithCodeZeroAndStopsTheTimers) {
  sim::Session session({.seed = 1});
  session.app().close();
  const int64_t before = session.form1().Timer21->interval();
  session.waitMs(5000);
  EXPECT_FALSE(session.app().running());
  EXPECT_EQ(session.app().exitCode(), 0);
  EXPECT_EQ(session.form1().vx1->left(), 8) << "the intro car's timer no longer ticks";
  EXPECT_EQ(session.form1().Timer21->interval(), before);
}

TEST(Program, ThePlainProgramHasNoIconCycleTimers) {
  sim::Session full({.seed = 1}), plain({.plain = true, .seed = 1});
  auto timers = [](Window& w) {
    int n = 0;
    for (const auto& c : w.all()) n += c->kind() == Kind::Timer;
    return n;
  };
  EXPECT_EQ(timers(full.window1()), 37);
  EXPECT_EQ(timers(plain.window1()), 33);
  EXPECT_EQ(plain.form1().tt1, nullptr);
  EXPECT_EQ(timers(full.app().form3Window()), 4);
}

}  // namespace
}  // namespace skid
