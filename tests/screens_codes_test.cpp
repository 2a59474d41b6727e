// The codes panel: the level code gate, the game code, the car code's scatter, the preview strip
// and the jump buttons the game code reveals.
#include <gtest/gtest.h>

#include <string>

#include "app/counters.h"
#include "app/form1.h"
#include "screens_player.h"

namespace skid {
namespace {

using test::Player;
using test::PrintTo;

constexpr const char* kGameCode = "Car Jump-Set = Exposed";
constexpr const char* kCarCode = "Car Spot+Row = Jumble";

// The codes panel opened from the options panel, after the intro.
class Codes : public ::testing::Test {
 protected:
  Codes() {
    session.waitMs(test::kAfterIntroMs);
    player.click("BitBtn13");  // "Option:"
    player.click("BitBtn28");  // "Code"
  }
  sim::Session session{test::plainProgram()};
  TForm1& f = session.form1();
  Player player{session};
};

TEST_F(Codes, OpensOverTheOptionsAndCancelCloses) {
  EXPECT_TRUE(f.code->visible());
  EXPECT_TRUE(f.o->visible());
  EXPECT_FALSE(f.bi->visible());
  EXPECT_FALSE(f.be->visible());

  player.click("BitBtn21");  // "Cancel"
  EXPECT_FALSE(f.code->visible());
  EXPECT_TRUE(f.bi->visible());
  EXPECT_TRUE(f.be->visible());
}

TEST_F(Codes, GameCodeAndCarCodeApplyInOneOk) {
  player.type("Edit1", kGameCode);
  player.type("Edit2", kCarCode);
  player.click("BitBtn20");

  for (Button* jump : {f.Button2, f.BitBtn3, f.BitBtn4, f.BitBtn5, f.BitBtn6}) EXPECT_TRUE(jump->visible());
  EXPECT_NE(f.v1->left(), f.vc1->left()) << "the car group is scattered, each sprite on its own";
  EXPECT_FALSE(f.code->visible());
  EXPECT_TRUE(f.bi->visible());
  EXPECT_TRUE(f.be->visible());
}

struct LevelCode {
  const char* name;
  const char* text;
};

class LevelCodeGate : public Codes, public ::testing::WithParamInterface<LevelCode> {};

// Without "Level 1" exactly, OK does nothing at all, not even close the panel.
TEST_P(LevelCodeGate, ShutsOnAnyOtherText) {
  player.type("Edit3", GetParam().text);
  player.type("Edit1", kGameCode);
  player.type("Edit2", kCarCode);
  player.click("BitBtn20");

  EXPECT_FALSE(f.Button2->visible());
  EXPECT_EQ(f.v1->left(), 16);
  EXPECT_EQ(f.vc1->left(), 16);
  EXPECT_TRUE(f.code->visible());
  EXPECT_FALSE(f.bi->visible());
}

INSTANTIATE_TEST_SUITE_P(Screens, LevelCodeGate,
                         ::testing::Values(LevelCode{"NoBlank", "Level1"}, LevelCode{"LowerCase", "level 1"},
                                           LevelCode{"TrailingBlank", "Level 1 "},
                                           LevelCode{"LeadingBlank", " Level 1"}, LevelCode{"OtherLevel", "Level 2"},
                                           LevelCode{"Empty", ""}),
                         [](const auto& info) { return std::string(info.param.name); });

// The scatter's six draws, in order: three Lefts from the client width less the OK button's 75,
// then three Tops from the client height less its 25, each reading the client size again.
struct ClientArea {
  const char* name;
  int32_t screenWidth, screenHeight;
  double atMs;  // before 4 s the window is still the small 170 x 46 one
  int32_t width, height;
};

class CarCodeScatter : public ::testing::TestWithParam<ClientArea> {};

TEST_P(CarCodeScatter, DrawsFromTheClientAreaLessTheOkButton) {
  const ClientArea& area = GetParam();
  sim::SessionOptions options = test::plainProgram();
  options.screenWidth = area.screenWidth;
  options.screenHeight = area.screenHeight;
  sim::Session session(options);
  TForm1& f = session.form1();
  session.waitMs(area.atMs);
  ASSERT_EQ(session.window1().clientWidth(), area.width);
  f.Edit2->setText(kCarCode);

  // Two OKs in a row: the second scatters again with the generator's next draws.
  randomize(7);
  f.BitBtn20Click();  // the panel need not be open: only the gate counts
  const int32_t firstLefts[] = {f.v1->left(), f.vc1->left(), f.t1->left()};
  const int32_t firstTops[] = {f.v1->top(), f.vc1->top(), f.t1->top()};
  f.BitBtn20Click();
  randomize(7);
  for (int n = 0; n < 3; ++n) EXPECT_EQ(firstLefts[n], random(area.width - 75));
  for (int n = 0; n < 3; ++n) EXPECT_EQ(firstTops[n], random(area.height - 25));
  for (Image* sprite : {f.v1, f.vc1, f.t1}) EXPECT_EQ(sprite->left(), random(area.width - 75)) << sprite->name();
  for (Image* sprite : {f.v1, f.vc1, f.t1}) EXPECT_EQ(sprite->top(), random(area.height - 25)) << sprite->name();
}

INSTANTIATE_TEST_SUITE_P(Screens, CarCodeScatter,
                         ::testing::Values(ClientArea{"SmallWindow", 1280, 1024, 1000, 170, 46},
                                           ClientArea{"Screen1280x1024", 1280, 1024, 5000, 1280, 1024},
                                           // the panels reach past this screen: both scroll bars show
                                           ClientArea{"Screen800x600", 800, 600, 5000, 783, 583}),
                         [](const auto& info) { return std::string(info.param.name); });

// The preview car on its strip: a button moves it, and the next tick of Tcode wraps it.
struct PreviewCase {
  const char* name;
  int32_t startLeft;
  const char* button;  // null: no click, only the tick
  int32_t afterClick, afterTick;
};

class PreviewWrap : public Codes, public ::testing::WithParamInterface<PreviewCase> {};

TEST_P(PreviewWrap, KeepsThePreviewCarOnItsStrip) {
  const PreviewCase& p = GetParam();
  f.v2->setLeft(p.startLeft);
  if (p.button) player.click(p.button);
  EXPECT_EQ(f.v2->left(), p.afterClick);
  session.waitMs(20);
  EXPECT_EQ(f.v2->left(), p.afterTick);
}

INSTANTIATE_TEST_SUITE_P(Screens, PreviewWrap,
                         ::testing::Values(PreviewCase{"SpTo180", 175, "BitBtn14", 180, -29},
                                           PreviewCase{"SpTo179", 174, "BitBtn14", 179, 179},
                                           PreviewCase{"ReToMinus30", -25, "BitBtn23", -30, 170},
                                           PreviewCase{"ReToMinus29", -24, "BitBtn23", -29, -29},
                                           PreviewCase{"Rep", 150, "BitBtn22", 0, 0},
                                           PreviewCase{"R", 500, "BitBtn10", 72, 72},
                                           PreviewCase{"FarRight", 5000, nullptr, 5000, -29},
                                           PreviewCase{"FarLeft", -5000, nullptr, -5000, 170}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Codes, RondoDrawsFromTheWindowWidthAndTheTickWrapsIt) {
  randomize(3);
  player.click("BitBtn24");
  randomize(3);
  const int32_t drawn = random(1280 - 41);
  EXPECT_EQ(f.v2->left(), drawn);
  session.waitMs(20);
  EXPECT_EQ(f.v2->left(), drawn >= 180 ? -29 : drawn);
}

TEST_F(Codes, WinHidesTheStripRShowsItWithTheCarAtHomeResetLeavesTheCar) {
  player.click("BitBtn26");  // "Win"
  EXPECT_FALSE(f.active->visible());
  f.v2->setLeft(100);
  player.click("BitBtn19");  // "Reset"
  EXPECT_TRUE(f.active->visible());
  EXPECT_EQ(f.v2->left(), 100);
  player.click("BitBtn26");
  player.click("BitBtn10");  // "R"
  EXPECT_TRUE(f.active->visible());
  EXPECT_EQ(f.v2->left(), 72);
}

// The jump buttons, revealed in training and pressed with a wrecked car.
struct Jump {
  const char* name;  // the button
  int32_t carLeft, flameLeft;
  bool revives;
};

class JumpButtons : public ::testing::TestWithParam<Jump> {
 protected:
  JumpButtons() {
    session.waitMs(test::kAfterIntroMs);
    player.click("BitBtn15");  // "Training"
    player.click("BitBtn17");  // "Start"
    player.click("c");         // "Codes"
    player.type("Edit1", kGameCode);
    player.click("BitBtn20");
  }
  sim::Session session{test::plainProgram()};
  TForm1& f = session.form1();
  Player player{session};
};

TEST_P(JumpButtons, PutTheCarGroupHighAboveTheCourse) {
  const Jump& j = GetParam();
  f.v1->setVisible(false);
  f.vc1->setVisible(true);
  for (MenuItem* command : {f.Left1, f.Left2, f.Left3}) command->setEnabled(false);

  player.click(j.name);

  EXPECT_EQ(f.v1->left(), j.carLeft);
  EXPECT_EQ(f.vc1->left(), j.carLeft);
  EXPECT_EQ(f.t1->left(), j.flameLeft);
  EXPECT_EQ(f.v1->top(), 104);
  EXPECT_EQ(f.vc1->top(), 104);
  EXPECT_EQ(f.t1->top(), 120);
  EXPECT_EQ(f.v1->visible(), j.revives);
  EXPECT_EQ(f.vc1->visible(), !j.revives);
  EXPECT_EQ(f.Left1->enabled(), j.revives);
  EXPECT_EQ(f.Left2->enabled(), j.revives);
  EXPECT_FALSE(f.Left3->enabled()) << "no jump gives the back command back";
}

INSTANTIATE_TEST_SUITE_P(Screens, JumpButtons,
                         ::testing::Values(Jump{"Button2", 316, 300, false}, Jump{"BitBtn3", 516, 500, false},
                                           Jump{"BitBtn4", 596, 580, false}, Jump{"BitBtn5", 696, 680, true},
                                           Jump{"BitBtn6", 892, 892, true}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace skid
