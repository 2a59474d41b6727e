// The three driving commands: the car speed codes, the speed extras of each command in its own
// order of boxes, and the shortcuts that reach them.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "app/counters.h"
#include "app/input.h"
#include "app/keys.h"
#include "race_fixture.h"

namespace skid::test {
namespace {

using Command = void (TForm1::*)();
constexpr Command kForward = &TForm1::Left1Click, kTurbo = &TForm1::Left2Click, kBack = &TForm1::Left3Click;

void clearExtras(TForm1& f) {
  for (CheckBox* box : {f.CheckBox1, f.CheckBox2, f.CheckBox3}) box->setChecked(false);
}

// --- Speed codes -------------------------------------------------------------------------------

struct CodeCase {
  const char* text;
  int32_t forward, turbo, back;
};

void PrintTo(const CodeCase& c, std::ostream* os) { *os << '"' << c.text << '"'; }

class SpeedCode : public testing::TestWithParam<CodeCase> {};

// With no speed extra checked the code moves the car group alone: no preview, counter or text.
TEST_P(SpeedCode, MovesTheCarGroupOnly) {
  const CodeCase& c = GetParam();
  for (auto [command, dx] : {std::pair{kForward, c.forward}, {kTurbo, c.turbo}, {kBack, c.back}}) {
    RaceGame g;
    clearExtras(g.f);
    g.f.Edit2->setText(c.text);
    g.f.Label2->setText("Label2");
    g.place(300, 500);
    const int32_t preview = g.f.v2->left();
    (g.f.*command)();
    EXPECT_EQ(g.L(), 300 + dx);
    EXPECT_TRUE(g.groupInLayout());
    EXPECT_EQ(g.f.v2->left(), preview);
    EXPECT_EQ(int32_t(power), 0);
    EXPECT_EQ(int32_t(turboPower), 0);
    EXPECT_EQ(g.f.Label2->text(), "Label2");
    EXPECT_EQ(g.f.Label4->text(), "Power: 0");
    EXPECT_EQ(g.f.Label3->text(), "Turbo Power: 0");
  }
}

INSTANTIATE_TEST_SUITE_P(Race, SpeedCode,
                         testing::Values(CodeCase{"Car Speed = SP Maximal", 10, 30, -5},
                                         CodeCase{"Car Speed = SPqqm", 3, 6, -2},
                                         CodeCase{"Car Speed = SPqm", 1, 3, -1},
                                         CodeCase{"Car Speed = SPq", 0, 1, 0},
                                         // no code: the field's own text, level play's neutral text, near misses
                                         CodeCase{"Edit", 0, 0, 0}, CodeCase{"Car Speed = SP", 0, 0, 0},
                                         CodeCase{"car speed = sp maximal", 0, 0, 0},
                                         CodeCase{" Car Speed = SPq", 0, 0, 0}, CodeCase{"Car Speed = SPqm ", 0, 0, 0}));

// --- Speed extras ------------------------------------------------------------------------------

struct ExtraCase {
  const char* name;
  Command command;
  CheckBox* TForm1::*box;
  int32_t previewDx, carDx;
  const char* status;
  bool turbo;  // which counter and text the command raises
  int32_t gain;
};

void PrintTo(const ExtraCase& c, std::ostream* os) { *os << c.name; }

class SpeedExtra : public testing::TestWithParam<ExtraCase> {};

TEST_P(SpeedExtra, OneRowPerPress) {
  const ExtraCase& c = GetParam();
  RaceGame g;
  clearExtras(g.f);
  (g.f.*c.box)->setChecked(true);
  g.place(300, 500);
  const int32_t preview = g.f.v2->left();
  Counter& raised = c.turbo ? turboPower : power;
  Label* text = c.turbo ? g.f.Label3 : g.f.Label4;
  const std::string prefix = c.turbo ? "Turbo Power :" : "Power :";

  for (int press = 1; press <= 2; ++press) {
    (g.f.*c.command)();
    EXPECT_EQ(g.L(), 300 + press * c.carDx);
    EXPECT_TRUE(g.groupInLayout());
    EXPECT_EQ(g.f.v2->left(), preview + press * c.previewDx);
    EXPECT_EQ(g.f.Label2->text(), c.status);
    EXPECT_EQ(int32_t(raised), press * c.gain);
    EXPECT_EQ(text->text(), prefix + std::to_string(press * c.gain) + ".");
  }
  // The other counter and its text are never touched.
  EXPECT_EQ(int32_t(c.turbo ? power : turboPower), 0);
  EXPECT_EQ((c.turbo ? g.f.Label4 : g.f.Label3)->text(), c.turbo ? "Power: 0" : "Turbo Power: 0");
}

// Each command's rows in the order it tests its boxes.
INSTANTIATE_TEST_SUITE_P(
    Race, SpeedExtra,
    testing::Values(ExtraCase{"Forward_SP1", kForward, &TForm1::CheckBox2, +1, +1, "Power", false, 10},
                    ExtraCase{"Forward_SP3", kForward, &TForm1::CheckBox3, +2, +3, "Power", false, 30},
                    ExtraCase{"Forward_SP2", kForward, &TForm1::CheckBox1, +1, +2, "Power", false, 20},
                    ExtraCase{"Turbo_SP1", kTurbo, &TForm1::CheckBox2, +2, +3, "Turbo Power", true, 30},
                    ExtraCase{"Turbo_SP2", kTurbo, &TForm1::CheckBox1, +3, +3, "Turbo Power", true, 40},
                    ExtraCase{"Turbo_SP3", kTurbo, &TForm1::CheckBox3, +4, +5, "Turbo Power", true, 50},
                    ExtraCase{"Back_SP1", kBack, &TForm1::CheckBox2, -1, -1, "Power", false, 10},
                    ExtraCase{"Back_SP2", kBack, &TForm1::CheckBox1, -1, -1, "Power", false, 10},
                    ExtraCase{"Back_SP3", kBack, &TForm1::CheckBox3, -2, -2, "Power", false, 20}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(RaceDriving, CodeAndExtraAddUp) {
  RaceGame g;
  clearExtras(g.f);
  g.f.CheckBox3->setChecked(true);
  g.f.Edit2->setText("Car Speed = SP Maximal");
  g.place(300, 500);
  const int32_t preview = g.f.v2->left();
  g.f.Left1Click();
  EXPECT_EQ(g.L(), 313);
  EXPECT_EQ(g.f.v2->left(), preview + 2);
}

// Every checked box applies its row; in play the boxes' handlers keep at most one checked.
TEST(RaceDriving, EveryCheckedExtraApplies) {
  RaceGame g;
  for (CheckBox* box : {g.f.CheckBox1, g.f.CheckBox2, g.f.CheckBox3}) box->setOnClick({});
  g.f.CheckBox2->setChecked(true);
  g.f.CheckBox3->setChecked(true);  // with SP2, still checked from the start
  g.place(300, 500);
  g.f.Left1Click();
  EXPECT_EQ(g.L(), 306);
  EXPECT_EQ(int32_t(power), 60);
  EXPECT_EQ(g.f.Label4->text(), "Power :60.");
}

// --- Shortcuts ---------------------------------------------------------------------------------

struct KeyCase {
  int32_t key;
  int32_t carDx, previewDx, power, turboPower;
};

class DrivingKey : public testing::TestWithParam<KeyCase> {};

// With the settings of program start: SP2 checked and no code.
TEST_P(DrivingKey, WithTheStartSettings) {
  const KeyCase& c = GetParam();
  RaceGame g;
  g.place(300, 500);
  const int32_t preview = g.f.v2->left();
  EXPECT_TRUE(keyDown(g.app(), g.session().window1(), c.key));
  EXPECT_EQ(g.L(), 300 + c.carDx);
  EXPECT_EQ(g.f.v2->left(), preview + c.previewDx);
  EXPECT_EQ(int32_t(power), c.power);
  EXPECT_EQ(int32_t(turboPower), c.turboPower);
}

INSTANTIATE_TEST_SUITE_P(Race, DrivingKey,
                         testing::Values(KeyCase{keys::Insert, +2, +1, 20, 0},
                                         KeyCase{keys::Ctrl | keys::Insert, +3, +3, 0, 40},
                                         KeyCase{keys::Delete, -1, -1, 10, 0}));

TEST(RaceDriving, DisabledCommandsRunNothing) {
  RaceGame g;
  g.place(300, 500);
  for (MenuItem* m : {g.f.Left1, g.f.Left2, g.f.Left3}) m->setEnabled(false);
  for (int32_t key : {keys::Insert, keys::Ctrl | keys::Insert, keys::Delete})
    EXPECT_TRUE(keyDown(g.app(), g.session().window1(), key)) << "the shortcut still takes the key";
  EXPECT_EQ(g.L(), 300);
  EXPECT_EQ(int32_t(power), 0);
  EXPECT_EQ(int32_t(turboPower), 0);
}

TEST(RaceDriving, BackHasNoLeftBound) {
  RaceGame g;
  clearExtras(g.f);
  g.f.CheckBox3->setChecked(true);
  g.place(0, 500);
  keyDown(g.app(), g.session().window1(), keys::Delete);
  EXPECT_EQ(g.L(), -2);
  EXPECT_EQ(g.f.vc1->left(), -2);
  EXPECT_EQ(g.f.t1->left(), -18);
}

// The turbo flame shows at a Timer6 tick that follows a turbo press with no Timer5 tick between,
// and goes out at the next Timer5 tick.
TEST(RaceDriving, TurboFlame) {
  RaceGame g;
  g.place(300, 500);
  g.waitMs(950);  // Timer5 last ticked at 937.5, Timer6 comes at 1000
  keyDown(g.app(), g.session().window1(), keys::Ctrl | keys::Insert);
  EXPECT_EQ(g.f.Label2->text(), "Turbo Power");
  EXPECT_FALSE(g.f.t1->visible());
  g.waitMs(50);
  EXPECT_TRUE(g.f.t1->visible());
  g.stepUntil([&] { return g.f.Label2->text().empty(); }, 400);
  EXPECT_FALSE(g.f.t1->visible());

  g.waitMs(1000 - g.nowMs() % 1000 - 200);  // a press, then Timer5 before Timer6
  keyDown(g.app(), g.session().window1(), keys::Ctrl | keys::Insert);
  g.stepUntil([&] { return g.nowMs() % 1000 == 0; }, 1000);
  EXPECT_FALSE(g.f.t1->visible());
}

}  // namespace
}  // namespace skid::test
