// The obstacle chains over many cycles: the crusher, the seesaw and its swaying spectators, the
// lifts with the intro decorations, and the spectators' frames.
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <set>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "race_fixture.h"

namespace skid::test {
namespace {

// --- Crusher -----------------------------------------------------------------------------------

TEST(RaceCrusher, PressesDownInTwoStepsAndSpringsBackEvery2500Ms) {
  // Samples o1.Top after every base tick for 30 s and keeps only the changes. At each tick exactly
  // one of Timer2, Timer3 and Timer4 must be enabled, so the crusher's steps hand over from timer
  // to timer and never overlap or stall.
  RaceGame g;
  std::vector<std::pair<int64_t, int32_t>> changes;  // ms, o1.Top
  int32_t top = g.f.o1->top();
  EXPECT_EQ(top, 472);
  while (g.nowMs() < 30'000) {
    g.tick();
    const int enabled = g.f.Timer2->enabled() + g.f.Timer3->enabled() + g.f.Timer4->enabled();
    ASSERT_EQ(enabled, 1) << "at " << g.nowMs();
    if (g.f.o1->top() != top) changes.emplace_back(g.nowMs(), top = g.f.o1->top());
  }
  // Traced: 475 at 1000 ms, then 485 at 2000, 495 at 2500 and back to 475 at 3500. The twelfth
  // cycle's 495 falls on 30000 ms, which is tick 1920 of 15.625 ms and the last one the loop runs.
  ASSERT_EQ(changes.size(), 36u);  // the first second at 472, then 12 cycles of three steps
  EXPECT_EQ(changes[0], std::make_pair(int64_t(1000), 475));
  for (size_t i = 1; i < changes.size(); ++i) {
    // Indexed by i % 3: entries 1, 4, ... are 485, entries 2, 5, ... the bottom at 495, and
    // entries 3, 6, ... the spring back to 475. The gaps of 1000, 500 and 1000 ms add up to the
    // 2500 ms cycle.
    static constexpr int32_t kNext[] = {475, 485, 495};
    static constexpr int64_t kAfterMs[] = {1000, 1000, 500};  // ms until each value
    const size_t step = i % 3;
    EXPECT_EQ(changes[i].second, kNext[step]);
    EXPECT_EQ(changes[i].first - changes[i - 1].first, kAfterMs[step]);
  }
}

// Each parameter is a car Left and whether the crush wrecks it. 160 and 208 are the inclusive
// edges of the column, and 159 and 209 are the first places outside it.
class CrushTest : public testing::TestWithParam<std::pair<int32_t, bool>> {};

// The crush test looks at L alone: a car anywhere in the column, in the air too, is crushed.
TEST_P(CrushTest, WhenTheCrusherReachesTheBottom) {
  const auto [left, crushed] = GetParam();
  RaceGame g;
  g.place(left, 300);
  // The handlers run directly in chain order, without the scheduler. Only Timer4's step, which
  // brings o1 to 495, runs the crush test, even with the car up at Top 300.
  g.f.Timer2Timer();
  g.f.Timer3Timer();
  EXPECT_FALSE(g.wrecked());
  g.f.Timer4Timer();
  EXPECT_EQ(g.f.o1->top(), 495);
  EXPECT_EQ(g.wrecked(), crushed);
}

INSTANTIATE_TEST_SUITE_P(Race, CrushTest,
                         testing::Values(std::pair{159, false}, std::pair{160, true}, std::pair{208, true},
                                         std::pair{209, false}));

// --- Seesaw ------------------------------------------------------------------------------------

enum class SeesawState { Rest, Up, Down, Invalid };

// Reads the enabled flags of the four seesaw timers. Rest is Timer12 alone, up is Timer7 with
// Timer9, and down is Timer8 with Timer12. Any other mix, all off included, is Invalid.
SeesawState seesawState(const TForm1& f) {
  const bool t7 = f.Timer7->enabled(), t8 = f.Timer8->enabled(), t9 = f.Timer9->enabled(),
             t12 = f.Timer12->enabled();
  if (t12 && !t7 && !t8 && !t9) return SeesawState::Rest;
  if (t7 && t9 && !t8 && !t12) return SeesawState::Up;
  if (t8 && t12 && !t7 && !t9) return SeesawState::Down;
  return SeesawState::Invalid;
}

// When apply is set, it is called on the form right after construction. s1 and s2 are the tops
// expected at once after that, and moves says whether the seesaw then changes s1 at all.
struct PresetCase {
  const char* name;
  void (TForm1::*apply)();  // null: the form's own timing, from program start
  int32_t s1, s2;
  bool moves;
};

constexpr PresetCase kPresets[] = {
    {"Load", nullptr, 345, 163, true},
    {"Hard", &TForm1::ApplyHard, 345, 163, true},
    {"Normal", &TForm1::ApplyNormal, 343, 154, true},
    {"Simple", &TForm1::ApplySimple, 323, 164, false},
};
// Lets googletest print a parameter by its name. presetName turns that name into the test suffix,
// such as Race/SeesawPreset.KeepsItsSumOverManyPhases/Hard.
void PrintTo(const PresetCase& c, std::ostream* os) { *os << c.name; }
std::string presetName(const testing::TestParamInfo<PresetCase>& info) { return info.param.name; }

class SeesawPreset : public testing::TestWithParam<PresetCase> {};

TEST_P(SeesawPreset, KeepsItsSumOverManyPhases) {
  const PresetCase& c = GetParam();
  RaceGame g;
  if (c.apply) (g.f.*c.apply)();
  EXPECT_EQ(g.f.s1->top(), c.s1);
  EXPECT_EQ(g.f.s2->top(), c.s2);
  int32_t s1Min = c.s1, s1Max = c.s1;
  std::set<int32_t> swayed;
  // 64 base ticks of 15.625 ms make one second, so this runs for 10 s. Every tick the two tops
  // keep their starting sum, for example 345 + 163 = 508 for Load and Hard.
  for (int i = 0; i < 64 * 10; ++i) {
    g.tick();
    ASSERT_EQ(g.f.s1->top() + g.f.s2->top(), c.s1 + c.s2);
    ASSERT_NE(seesawState(g.f), SeesawState::Invalid);
    s1Min = std::min(s1Min, g.f.s1->top());
    s1Max = std::max(s1Max, g.f.s1->top());
    swayed.insert(g.f.man3->left());
  }
  if (c.moves) {
    EXPECT_GE(s1Max - s1Min, 31) << "31 to 50 one-pixel steps a phase";
    EXPECT_LE(s1Max - s1Min, 50);
  } else {
    EXPECT_EQ(s1Min, c.s1);
    EXPECT_EQ(s1Max, c.s1);
  }
  // swayed gathers every man3 Left seen. Exactly 64 and 65 means the spectators step one pixel and
  // back, under every preset, even Simple, whose seesaw stays still.
  EXPECT_EQ(swayed, (std::set<int32_t>{64, 65})) << "the phases alternate and the spectators sway";
}

INSTANTIATE_TEST_SUITE_P(Race, SeesawPreset, testing::ValuesIn(kPresets), presetName);

TEST(RaceSeesaw, ResetRestsForExactlyOneTimer12Period) {
  RaceGame g;
  g.tick(50);  // in the up phase
  ASSERT_EQ(seesawState(g.f), SeesawState::Up);
  // The reset puts the seesaw straight into rest at the load tops, whatever phase was running.
  g.f.BitBtn12Click();
  EXPECT_EQ(seesawState(g.f), SeesawState::Rest);
  EXPECT_EQ(g.f.s1->top(), 345);
  EXPECT_EQ(g.f.s2->top(), 163);
  // 32 ticks are 500 ms, one Timer12 period. After them the state is Up, and the next tick moves
  // s1 up by one and s2 down by one, so the sum stays 508.
  for (int i = 0; i < 32; ++i) {  // 500 ms
    g.tick();
    ASSERT_EQ(g.f.s1->top(), 345) << "tick " << i;
  }
  EXPECT_EQ(seesawState(g.f), SeesawState::Up);
  g.tick();
  EXPECT_EQ(g.f.s1->top(), 344);
  EXPECT_EQ(g.f.s2->top(), 164);
}

TEST(RaceSeesaw, ResetsWithin500MsKeepItStill) {
  RaceGame g;
  g.tick(10);
  // A press every 25 ticks, 390.625 ms, comes before the 500 ms rest runs out. Over eight presses,
  // 200 ticks, s1 therefore never leaves 345.
  for (int press = 0; press < 8; ++press) {
    g.f.BitBtn12Click();
    for (int i = 0; i < 25; ++i) {  // about 400 ms
      g.tick();
      ASSERT_EQ(g.f.s1->top(), 345);
    }
  }
}

// Simple puts s1 at 323. The reset still moves the pair back to 345 and 163, and with Timer7's
// interval at 0 the seesaw then stays there.
TEST(RaceSeesaw, StillSeesawOfSimpleGoesBackToTheFormPlaceOnReseting) {
  RaceGame g;
  g.f.ApplySimple();
  g.waitMs(2000);
  g.f.BitBtn12Click();
  g.waitMs(3000);
  EXPECT_EQ(g.f.s1->top(), 345);
  EXPECT_EQ(g.f.s2->top(), 163);
  EXPECT_EQ(g.f.Timer7->interval(), 0u);
}

// pressedIn is the phase kind each press lands in, and presses is how many such phases get one
// press. drift is the expected shift of the swaying spectators from their load places.
struct SwayCase {
  SeesawState pressedIn;
  int presses;  // one per phase of that kind
  int32_t drift;
};

class SwayDrift : public testing::TestWithParam<SwayCase> {};

// A reset during an up phase cancels that phase's return of the swaying spectators.
TEST_P(SwayDrift, AfterResetsInOnePhaseKind) {
  const SwayCase& c = GetParam();
  RaceGame g;
  const TForm1& f = g.f;
  // The rest is reached by a first press in a down phase.
  const SeesawState awaited = c.pressedIn == SeesawState::Rest ? SeesawState::Down : c.pressedIn;
  for (int press = 0; press < c.presses; ++press) {
    // Each round waits up to 3 s for the wanted phase, goes 3 ticks into it and presses. It then
    // waits for the next down phase, where the spectators are read.
    ASSERT_TRUE(g.stepUntil([&] { return seesawState(f) == awaited; }, 3000));
    g.tick(3);
    if (c.pressedIn == SeesawState::Rest) {
      g.f.BitBtn12Click();
      g.tick(3);
      ASSERT_EQ(seesawState(f), SeesawState::Rest);
    }
    g.f.BitBtn12Click();
    ASSERT_TRUE(g.stepUntil([&] { return seesawState(f) == SeesawState::Down; }, 3000));
  }
  // In a down phase the swaying spectators stand at their load place plus the drift.
  EXPECT_EQ(f.man3->left(), 64 + c.drift);
  // man3 and man17 drift right, while man5 and man13 drift left. With three presses in up phases,
  // man3 ends at 67, man17 at 747, man5 at 85 and man13 at 125.
  EXPECT_EQ(f.man17->left(), 744 + c.drift);
  EXPECT_EQ(f.man5->left(), 88 - c.drift);
  EXPECT_EQ(f.man13->left(), 128 - c.drift);
  for (auto [a, b] : {std::pair{f.man3, f.man4}, {f.man5, f.man6}, {f.man13, f.man14}, {f.man17, f.man18}})
    EXPECT_EQ(a->left(), b->left()) << "a figure's two frames stay together";
  EXPECT_EQ(f.man1->left(), 56) << "the other spectators never sway";
}

// Each press in an up phase adds one pixel of drift. Presses in down phases or in rest add none.
INSTANTIATE_TEST_SUITE_P(Race, SwayDrift,
                         testing::Values(SwayCase{SeesawState::Up, 1, 1}, SwayCase{SeesawState::Up, 3, 3},
                                         SwayCase{SeesawState::Down, 2, 0}, SwayCase{SeesawState::Rest, 2, 0}));

// --- Lifts -------------------------------------------------------------------------------------

// The fixed relations of the ten sprites a lift step moves to mov1.Top.
void expectLiftRelations(const TForm1& f) {
  // Every sprite hangs off m = mov1.Top, which stays within 246 to 268. At m = 246: mov3 is 304,
  // mov4 and mov5 are 273, clx is 319, cl1 is 287, cl3 is 271, and cl2 and cl4 are 305.
  const int32_t m = f.mov1->top();
  EXPECT_GE(m, 246);
  EXPECT_LE(m, 268);
  EXPECT_EQ(f.mov2->top(), m);
  EXPECT_EQ(f.mov3->top(), 550 - m);
  EXPECT_EQ(f.mov4->top(), 519 - m);
  EXPECT_EQ(f.mov5->top(), 519 - m);
  EXPECT_EQ(f.clx->top(), m + 73);
  EXPECT_EQ(f.cl1->top(), m + 41);
  EXPECT_EQ(f.cl3->top(), m + 25);
  EXPECT_EQ(f.cl2->top(), 551 - m);
  EXPECT_EQ(f.cl4->top(), 551 - m);
}

class LiftCycle : public testing::TestWithParam<PresetCase> {};

TEST_P(LiftCycle, StaysWithinItsBoundsAndRelations) {
  const PresetCase& c = GetParam();
  RaceGame g;
  if (c.apply) (g.f.*c.apply)();
  std::vector<int> stepsPerHalf;
  int steps = 0;
  int32_t seen = g.f.mov1->top();
  std::vector<int32_t> turns;
  auto endOfHalf = [&] {
    turns.push_back(g.f.mov1->top());
    stepsPerHalf.push_back(steps);
    steps = 0;
  };
  // Installed at time 0. The spies fire after Timer17 ends a descent and after Timer16 ends an
  // ascent, noting the turning Top and the steps taken in that half.
  TickSpy descEnd(*g.f.Timer17, endOfHalf), ascEnd(*g.f.Timer16, endOfHalf);
  while (g.nowMs() < 20'000) {
    g.tick();
    const bool descending = g.f.Timer15->enabled() && g.f.Timer17->enabled() && !g.f.Timer14->enabled() &&
                            !g.f.Timer16->enabled();
    const bool ascending = g.f.Timer14->enabled() && g.f.Timer16->enabled() && !g.f.Timer15->enabled() &&
                           !g.f.Timer17->enabled();
    // Exactly one half is under way: descending is Timer15 with Timer17, and ascending is Timer14
    // with Timer16.
    ASSERT_TRUE(descending != ascending);
    steps += std::abs(g.f.mov1->top() - seen);
    seen = g.f.mov1->top();
    expectLiftRelations(g.f);
    // Stops at the first failing tick rather than repeating the same failure on every later tick.
    if (testing::Test::HasFailure()) return;
  }
  ASSERT_GE(turns.size(), 4u);
  // Descents end at 268 and ascents at 246, so a full half moves 22 one-pixel steps. The first
  // half has 21 because it begins one pixel in.
  for (size_t i = 0; i < turns.size(); ++i) EXPECT_EQ(turns[i], i % 2 == 0 ? 268 : 246) << "half " << i;
  EXPECT_EQ(stepsPerHalf[0], 21) << "the first descent starts at 247";
  for (size_t i = 1; i < stepsPerHalf.size(); ++i) EXPECT_EQ(stepsPerHalf[i], 22) << "half " << i;
}

INSTANTIATE_TEST_SUITE_P(Race, LiftCycle, testing::ValuesIn(kPresets), presetName);

TEST(RaceLifts, StepAtTheBoundStillMovesAndPastItNothingMoves) {
  RaceGame g;
  // Puts all ten sprites in their relation to mov1.
  auto setMov1 = [&](int32_t m) {
    // Builds the full relation first, so that expectLiftRelations also holds when a step moves
    // nothing.
    for (Image* same : {g.f.mov1, g.f.mov2}) same->setTop(m);
    for (Image* against : {g.f.mov4, g.f.mov5}) against->setTop(519 - m);
    for (Image* against : {g.f.cl2, g.f.cl4}) against->setTop(551 - m);
    g.f.mov3->setTop(550 - m);
    g.f.clx->setTop(m + 73);
    g.f.cl1->setTop(m + 41);
    g.f.cl3->setTop(m + 25);
  };
  struct Step {
    void (TForm1::*handler)();
    int32_t before, after;
  };
  for (const Step& s : {Step{&TForm1::Timer15Timer, 267, 268}, Step{&TForm1::Timer15Timer, 268, 268},
                        Step{&TForm1::Timer14Timer, 247, 246}, Step{&TForm1::Timer14Timer, 246, 246}}) {
    setMov1(s.before);
    (g.f.*s.handler)();
    EXPECT_EQ(g.f.mov1->top(), s.after) << s.before;
    expectLiftRelations(g.f);
  }
}

TEST(RaceLifts, HardTimingRunsFromProgramStart) {
  RaceGame g;
  // Normal's button is checked, yet the timers carry Hard's values: a lift step of 1, a half
  // period of 1000 and a seesaw step of 1.
  EXPECT_TRUE(g.f.RadioButton2->checked()) << "Normal is selected";
  EXPECT_EQ(g.f.Timer14->interval(), 1u);
  EXPECT_EQ(g.f.Timer16->interval(), 1000u);
  EXPECT_EQ(g.f.Timer7->interval(), 1u);
  std::vector<int64_t> halfEnds;
  TickSpy a(*g.f.Timer17, [&] { halfEnds.push_back(g.nowMs()); });
  TickSpy b(*g.f.Timer16, [&] { halfEnds.push_back(g.nowMs()); });
  g.tick(21);
  EXPECT_EQ(g.f.mov1->top(), 268) << "one step per tick";
  // 21 ticks are 328.125 ms, so this wait ends exactly at 5000 ms, where the fifth half ends.
  g.waitMs(5000 - 21 * 15.625);
  EXPECT_EQ(halfEnds, (std::vector<int64_t>{1000, 2000, 3000, 4000, 5000}));
}

// A preset re-times the running half-period timer: the half under way restarts with the new
// period once; a preset that writes the same period again leaves the half alone.
TEST(RaceLifts, PresetRetimesTheRunningHalfOnce) {
  // Traced: ApplyNormal at 625 ms restarts the descent with a 2000 ms period, so it ends at 2625
  // ms and the ascent ends at 4625 ms. The descent that begins at 4625 still ends at 6625 ms.
  RaceGame g;
  std::vector<std::pair<std::string, int64_t>> halfEnds;
  TickSpy a(*g.f.Timer17, [&] { halfEnds.emplace_back("descending", g.session().nowUs()); });
  TickSpy b(*g.f.Timer16, [&] { halfEnds.emplace_back("ascending", g.session().nowUs()); });
  g.waitMs(625);
  g.f.ApplyNormal();
  g.waitMs(5000 - 625);
  g.f.ApplyNormal();
  g.waitMs(7000 - 5000);
  EXPECT_EQ(halfEnds, (decltype(halfEnds){{"descending", 2'625'000}, {"ascending", 4'625'000},
                                          {"descending", 6'625'000}}));
}

// --- Spectators --------------------------------------------------------------------------------

// Which frame of each of the ten figures shows: A the first of its pair (man1, man3, ...), B the
// second, '?' when not exactly one of them shows.
std::string frames(const TForm1& f) {
  const Image* pairs[10][2] = {{f.man1, f.man2},   {f.man3, f.man4},   {f.man5, f.man6},   {f.man7, f.man8},
                               {f.man9, f.man10},  {f.man11, f.man12}, {f.man13, f.man14}, {f.man15, f.man16},
                               {f.man17, f.man18}, {f.man19, f.man20}};
  std::string s;
  // '?' covers both frames shown or both hidden. Otherwise the visible frame gives the letter.
  for (const auto& p : pairs) s += p[0]->visible() == p[1]->visible() ? '?' : p[0]->visible() ? 'A' : 'B';
  return s;
}

TEST(RaceSpectators, FrameSetsCycleInOrder) {
  RaceGame g;
  EXPECT_EQ(frames(g.f), "BAAAAAAAAA");
  std::vector<std::string> log;
  const char* names[] = {"Tman1", "Tman2", "Tman3", "Tman4"};
  std::vector<std::unique_ptr<TickSpy>> spies;
  skid::Timer* timers[] = {g.f.Tman1, g.f.Tman2, g.f.Tman3, g.f.Tman4};
  for (int i = 0; i < 4; ++i)
    spies.push_back(std::make_unique<TickSpy>(*timers[i], [&, i] { log.push_back(std::string(names[i]) + " " + frames(g.f)); }));
  while (g.nowMs() < 8000) {
    g.tick();
    int enabled = 0;
    for (auto* t : timers) enabled += t->enabled();
    ASSERT_EQ(enabled, 1);
  }
  // The log must repeat these four entries in order for at least four rounds. Tman1 and Tman3
  // differ only in the fourth figure, and Tman2 and Tman4 leave the same frames.
  const std::string cycle[] = {"Tman1 BBBBAAAAAB", "Tman2 AAABBBBBBA", "Tman3 BBBAAAAAAB", "Tman4 AAABBBBBBA"};
  ASSERT_GE(log.size(), 16u);
  for (size_t i = 0; i < log.size(); ++i) EXPECT_EQ(log[i], cycle[i % 4]) << i;
}

}  // namespace
}  // namespace skid::test
