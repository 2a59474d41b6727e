// Round setup: the reset of a run, New, Restart and Start, the difficulty presets and the speed
// extras' nested check-box handlers.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "app/counters.h"
#include "app/input.h"
#include "app/keys.h"
#include "race_fixture.h"

namespace skid::test {
namespace {

// --- Speed extras ------------------------------------------------------------------------------

// The three speed extras as a string "SP1 SP2 SP3" of 0/1.
std::string extras(const TForm1& f) {
  return std::string{f.CheckBox2->checked() ? '1' : '0', f.CheckBox1->checked() ? '1' : '0',
                     f.CheckBox3->checked() ? '1' : '0'};
}

CheckBox* extraBox(const TForm1& f, char which) {
  return which == '1' ? f.CheckBox2 : which == '2' ? f.CheckBox1 : f.CheckBox3;
}

struct ExtrasCase {
  const char* before;  // "SP1 SP2 SP3" checked, as 0/1
  char clicked;        // '1', '2' or '3'
  const char* after;
};

class SpeedExtraClick : public testing::TestWithParam<ExtrasCase> {};

TEST_P(SpeedExtraClick, NestedHandlersLeaveAtMostOne) {
  const ExtrasCase& c = GetParam();
  RaceGame g;
  ASSERT_EQ(extras(g.f), "010") << "SP2 alone at program start";
  for (char which : {'1', '2', '3'}) extraBox(g.f, which)->setChecked(false);
  for (char which : {'1', '2', '3'})
    if (c.before[which - '1'] == '1') extraBox(g.f, which)->setChecked(true);
  ASSERT_EQ(extras(g.f), c.before);

  extraBox(g.f, c.clicked)->click();
  EXPECT_EQ(extras(g.f), c.after);
}

INSTANTIATE_TEST_SUITE_P(
    Race, SpeedExtraClick,
    testing::Values(
        // none checked: the clicked box alone
        ExtrasCase{"000", '1', "100"}, ExtrasCase{"000", '2', "010"}, ExtrasCase{"000", '3', "001"},
        // the checked box clicked: none
        ExtrasCase{"100", '1', "000"}, ExtrasCase{"010", '2', "000"}, ExtrasCase{"001", '3', "000"},
        // another box clicked: its handler clears the first, whose handler clears it again
        ExtrasCase{"100", '2', "000"}, ExtrasCase{"100", '3', "000"}, ExtrasCase{"010", '1', "000"},
        ExtrasCase{"010", '3', "000"}, ExtrasCase{"001", '1', "000"}, ExtrasCase{"001", '2', "000"}));

TEST(RaceRound, MovingFromOneExtraToAnotherTakesTwoClicks) {
  RaceGame g;
  g.f.CheckBox2->click();
  EXPECT_EQ(extras(g.f), "000");
  g.f.CheckBox2->click();
  EXPECT_EQ(extras(g.f), "100");
}

// --- ResetRound, New, Restart ------------------------------------------------------------------

// A run in its messiest state: wrecked and lost after a finish, pickups taken, commands off.
void messUp(RaceGame& g) {
  TForm1& f = g.f;
  points = 70;
  power = 123;
  turboPower = 456;
  hudTime = 33;
  resultTime = 33;
  for (Label* l : {f.Label3, f.Label4, f.LT, f.LT1, f.px}) l->setText("old");
  f.Label2->setText("Turbo Power");
  for (MenuItem* m : {f.Left1, f.Left2, f.Left3}) m->setEnabled(false);
  g.place(700, 200);
  f.WreckCar();
  for (Panel* p : {f.del, f.win, f.bas, f.s}) p->setVisible(true);
  for (Image* p : {f.p1, f.p5, f.p10}) p->setVisible(false);
  f.a1->setTop(209);
  f.a1b->setTop(193);
  f.as->setEnabled(true);
  f.Timer->setEnabled(false);
  f.s1->setTop(300);
  f.s2->setTop(208);
  f.t1->setVisible(true);
}

void expectFreshRun(RaceGame& g, int32_t carLeft) {
  TForm1& f = g.f;
  EXPECT_EQ(int32_t(points), 0);
  EXPECT_EQ(int32_t(power), 0);
  EXPECT_EQ(int32_t(turboPower), 0);
  EXPECT_EQ(int32_t(hudTime), 0);
  EXPECT_EQ(int32_t(resultTime), 0);
  EXPECT_EQ(f.Label3->text(), "Turbo Power :0");
  EXPECT_EQ(f.Label4->text(), "Power :0");
  EXPECT_EQ(f.LT->text(), "Time :0");
  EXPECT_EQ(f.LT1->text(), "Time :0");
  EXPECT_EQ(f.px->text(), "Point:0%");
  for (MenuItem* m : {f.Left1, f.Left2, f.Left3}) EXPECT_TRUE(m->enabled());
  EXPECT_EQ(g.L(), carLeft);
  EXPECT_EQ(g.T(), 304);
  EXPECT_TRUE(g.groupInLayout());
  EXPECT_TRUE(f.v1->visible());
  EXPECT_FALSE(f.vc1->visible());
  for (Panel* p : {f.del, f.win, f.bas}) EXPECT_FALSE(p->visible()) << p->name();
  for (Image* p : {f.p1, f.p2, f.p3, f.p4, f.p5, f.p6, f.p7, f.p8, f.p9, f.p10}) EXPECT_TRUE(p->visible());
  EXPECT_EQ(f.a1->top(), 353);
  EXPECT_EQ(f.a1b->top(), 337);
  EXPECT_TRUE(f.Timer->enabled());
}

TEST(RaceRound, ResetRoundStartsAFreshRunAndLeavesTheRestAlone) {
  RaceGame g;
  messUp(g);
  g.f.ResetRound();
  expectFreshRun(g, 16);
  // Left as they were: the seesaw, the power panel, the status word, the ride, the flame.
  EXPECT_EQ(g.f.s1->top(), 300);
  EXPECT_TRUE(g.f.s->visible());
  EXPECT_EQ(g.f.Label2->text(), "Turbo Power");
  EXPECT_TRUE(g.f.as->enabled());
  EXPECT_TRUE(g.f.t1->visible());
}

TEST(RaceRound, NewKeepsThePowerPanelRestartHidesItAndStartsFurtherRight) {
  RaceGame g;
  messUp(g);
  g.f.BitBtn1Click();
  expectFreshRun(g, 16);
  EXPECT_TRUE(g.f.s->visible());

  messUp(g);
  g.f.BitBtn7Click();
  expectFreshRun(g, 46);
  EXPECT_EQ(g.f.t1->left(), 30);
  EXPECT_FALSE(g.f.s->visible());
}

TEST(RaceRound, NewMakesTheCommandsWorkAgainAfterAWreck) {
  RaceGame g;
  g.place(180, 500);
  g.waitMs(3500);
  ASSERT_TRUE(g.f.del->visible());
  g.f.BitBtn1Click();
  g.waitMs(3000);  // the crusher comes down again, but the car stands at 16
  EXPECT_FALSE(g.f.del->visible());
  EXPECT_FALSE(g.f.bas->visible());
  EXPECT_TRUE(g.f.Left1->enabled());
  keyDown(g.app(), g.session().window1(), keys::Insert);
  EXPECT_EQ(g.L(), 18);
}

// The clock's beat: re-enabling the running clock leaves it; enabling the stopped one starts a
// fresh second.
TEST(RaceRound, ResetRoundKeepsARunningClocksBeat) {
  RaceGame g;
  g.waitMs(1500);
  g.f.ResetRound();
  g.waitMs(499);
  EXPECT_EQ(int32_t(hudTime), 0);
  g.waitMs(1);
  EXPECT_EQ(int32_t(hudTime), 1) << "the tick of 2000 ms";

  g.f.Timer->setEnabled(false);
  g.waitMs(250);  // 2250
  g.f.ResetRound();
  g.waitMs(999);
  EXPECT_EQ(int32_t(hudTime), 0);
  g.waitMs(16);
  EXPECT_EQ(int32_t(hudTime), 1) << "a fresh second from the reset";
}

// --- Difficulty --------------------------------------------------------------------------------

struct DifficultyCase {
  const char* name;
  RadioButton* TForm1::*radio;
  int32_t s1, s2;
  uint32_t liftStep, liftPeriod, seesawStep;
};

void PrintTo(const DifficultyCase& c, std::ostream* os) { *os << c.name; }

class Difficulty : public testing::TestWithParam<DifficultyCase> {};

void expectPreset(const TForm1& f, const DifficultyCase& c) {
  EXPECT_EQ(f.s1->top(), c.s1);
  EXPECT_EQ(f.s2->top(), c.s2);
  for (skid::Timer* t : {f.Timer14, f.Timer15}) EXPECT_EQ(t->interval(), c.liftStep);
  for (skid::Timer* t : {f.Timer16, f.Timer17}) EXPECT_EQ(t->interval(), c.liftPeriod);
  for (skid::Timer* t : {f.Timer7, f.Timer8}) EXPECT_EQ(t->interval(), c.seesawStep);
  // The seesaw rests; the lifts go on in the half they were in.
  EXPECT_TRUE(f.Timer12->enabled());
  EXPECT_FALSE(f.Timer7->enabled() || f.Timer8->enabled() || f.Timer9->enabled());
  EXPECT_TRUE(f.Timer15->enabled() && f.Timer17->enabled());
}

TEST_P(Difficulty, ApplyDifficultyAppliesTheSelectedPreset) {
  const DifficultyCase& c = GetParam();
  RaceGame g;
  g.tick(40);  // seesaw in its up phase
  (g.f.*c.radio)->setChecked(true);
  g.f.ApplyDifficulty();
  expectPreset(g.f, c);
}

// Start closes the panel only with a speed extra checked, and applies the preset either way.
TEST_P(Difficulty, StartAppliesThePresetWhateverTheExtras) {
  const DifficultyCase& c = GetParam();
  for (bool withExtra : {false, true}) {
    RaceGame g;
    (g.f.*c.radio)->setChecked(true);
    g.f.STR->setVisible(true);
    if (!withExtra) g.f.CheckBox1->setChecked(false);
    g.f.BitBtn17Click();
    EXPECT_EQ(g.f.STR->visible(), !withExtra);
    expectPreset(g.f, c);
  }
}

TEST_P(Difficulty, NewAndRestartApplyThePreset) {
  const DifficultyCase& c = GetParam();
  for (void (TForm1::*button)() : {&TForm1::BitBtn1Click, &TForm1::BitBtn7Click}) {
    RaceGame g;
    (g.f.*c.radio)->setChecked(true);
    (g.f.*button)();
    expectPreset(g.f, c);
  }
}

INSTANTIATE_TEST_SUITE_P(Race, Difficulty,
                         testing::Values(DifficultyCase{"Hard", &TForm1::RadioButton3, 345, 163, 1, 1000, 1},
                                         DifficultyCase{"Normal", &TForm1::RadioButton2, 343, 154, 10, 2000, 1},
                                         DifficultyCase{"Simple", &TForm1::RadioButton1, 323, 164, 30, 3000, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(RaceRound, HardAfterSimpleMakesTheSeesawMoveAgain) {
  RaceGame g;
  g.f.ApplySimple();
  g.waitMs(2000);
  EXPECT_EQ(g.f.s1->top(), 323);
  g.f.ApplyHard();
  g.waitMs(1000);
  EXPECT_LT(g.f.s1->top(), 345 - 30);
}

}  // namespace
}  // namespace skid::test
