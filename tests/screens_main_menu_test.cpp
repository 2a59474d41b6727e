// The main menu's two game modes, as the controls show them after each, and the menu's other
// buttons.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "app/counters.h"
#include "app/form1.h"
#include "screens_player.h"

namespace skid {
namespace {

using test::Player;
using test::PrintTo;

struct Mode {
  const char* name;
  const char* button;       // on the main menu
  void (*other)(TForm1&);  // the other mode, run first so that every write shows
  const char* label;
  Color playfield;
  bool night;
  bool timer1, timer18;
  std::array<bool, 4> tman;  // Tman1..Tman4
  bool hidesSpectators, parkedCar, codesButton, jumpButtons, sp3, simpleAndNormal;
  bool forcedChoices;  // SP2 alone and Hard, speed code cleared
  const char* music;
};

const Mode kModes[] = {
    {.name = "LevelPlay", .button = "BitBtn11", .other = [](TForm1& f) { f.BitBtn15Click(); }, .label = "Level1",
     .playfield = 0x370000, .night = true, .timer1 = false, .timer18 = true, .tman = {false, true, false, false},
     .hidesSpectators = false, .parkedCar = true, .codesButton = false, .jumpButtons = false, .sp3 = false,
     .simpleAndNormal = false, .forcedChoices = true, .music = "Data/Sound/Machine Track.sd"},
    {.name = "Training", .button = "BitBtn15", .other = [](TForm1& f) { f.BitBtn11Click(); }, .label = "Training",
     .playfield = 0xFF6666, .night = false, .timer1 = true, .timer18 = false, .tman = {false, false, false, false},
     .hidesSpectators = true, .parkedCar = false, .codesButton = true, .jumpButtons = true, .sp3 = true,
     .simpleAndNormal = true, .forcedChoices = false, .music = "Data/Sound/Orvane.sd"},
};

class ModeTable : public ::testing::TestWithParam<Mode> {
 protected:
  ModeTable() { session.waitMs(test::kAfterIntroMs); }
  sim::Session session{test::plainProgram()};
  TForm1& f = session.form1();
  Player player{session};

  std::array<Image*, 20> spectators() const {
    return {f.man1,  f.man2,  f.man3,  f.man4,  f.man5,  f.man6,  f.man7,  f.man8,  f.man9,  f.man10,
            f.man11, f.man12, f.man13, f.man14, f.man15, f.man16, f.man17, f.man18, f.man19, f.man20};
  }
};

TEST_P(ModeTable, LeavesTheControlsAsTheModeWantsThem) {
  const Mode& m = GetParam();
  m.other(f);
  f.BitBtn2Click();  // back to the menu
  // The player's own choices, which level play overrides and training keeps.
  f.Button2->setVisible(true);
  f.BitBtn6->setVisible(true);
  f.CheckBox3->setEnabled(true);
  f.CheckBox3->setChecked(true);
  f.RadioButton1->setEnabled(true);
  f.RadioButton1->setChecked(true);
  f.Edit2->setText("Car Speed = SPqm");
  f.v1->setLeft(500);
  for (Image* man : spectators()) man->setVisible(true);
  const std::array<bool, 3> extras = {f.CheckBox2->checked(), f.CheckBox1->checked(), f.CheckBox3->checked()};

  player.click(m.button);

  EXPECT_FALSE(f.menu->visible());
  EXPECT_TRUE(f.STR->visible());
  EXPECT_EQ(f.v1->left(), 16) << "the run is reset";
  EXPECT_EQ(f.Label5->text(), m.label);
  EXPECT_EQ(f.Panel1->color(), m.playfield);
  EXPECT_EQ(f.Image157->visible(), m.night);
  EXPECT_EQ(f.Image1->visible(), !m.night);
  EXPECT_EQ(f.Timer1->enabled(), m.timer1);
  EXPECT_EQ(f.Timer18->enabled(), m.timer18);
  EXPECT_EQ((m.timer1 ? f.Timer1 : f.Timer18)->interval(), 1u);
  EXPECT_EQ((std::array<bool, 4>{f.Tman1->enabled(), f.Tman2->enabled(), f.Tman3->enabled(), f.Tman4->enabled()}),
            m.tman);
  for (Image* man : spectators()) EXPECT_EQ(man->visible(), !m.hidesSpectators) << man->name();
  EXPECT_EQ(f.a->visible(), m.parkedCar);
  EXPECT_EQ(f.c->enabled(), m.codesButton);
  for (Button* jump : {f.Button2, f.BitBtn6}) {
    EXPECT_TRUE(jump->visible());
    EXPECT_EQ(jump->enabled(), m.jumpButtons);
  }
  for (Button* hidden : {f.BitBtn3, f.BitBtn4, f.BitBtn5}) EXPECT_FALSE(hidden->visible());
  EXPECT_EQ(f.CheckBox3->enabled(), m.sp3);
  EXPECT_EQ(f.RadioButton1->enabled(), m.simpleAndNormal);
  EXPECT_EQ(f.RadioButton2->enabled(), m.simpleAndNormal);
  if (m.forcedChoices) {
    EXPECT_EQ((std::array<bool, 3>{f.CheckBox2->checked(), f.CheckBox1->checked(), f.CheckBox3->checked()}),
              (std::array<bool, 3>{false, true, false}));
    EXPECT_TRUE(f.RadioButton3->checked());
    EXPECT_EQ(f.Edit2->text(), "Car Speed = SP");
  } else {
    EXPECT_EQ((std::array<bool, 3>{f.CheckBox2->checked(), f.CheckBox1->checked(), f.CheckBox3->checked()}), extras);
    EXPECT_TRUE(f.RadioButton1->checked());
    EXPECT_EQ(f.Edit2->text(), "Car Speed = SPqm");
  }

  session.waitMs(30);  // an interval of 1 counts as 10 ms, then the next base tick
  EXPECT_EQ(session.sound().last, m.music) << "the mode's music starts at the next tick";
}

INSTANTIATE_TEST_SUITE_P(Screens, ModeTable, ::testing::ValuesIn(kModes),
                         [](const auto& info) { return std::string(info.param.name); });

class MainMenu : public ::testing::Test {
 protected:
  MainMenu() { session.waitMs(test::kAfterIntroMs); }
  sim::Session session{test::plainProgram()};
  TForm1& f = session.form1();
  Player player{session};
};

// "Menu" and "Men-res" only bring the menu back and restart its music: the run goes on beneath,
// and the panels keep their visibility.
TEST_F(MainMenu, MenuLeavesTheRunGoingUnderneath) {
  player.click("BitBtn11");
  hudTime = 7;
  f.v1->setLeft(400);
  f.cClick();  // the options panel's Code button opens it even in level play

  player.click("BitBtn27");  // "Men-res"
  EXPECT_TRUE(f.menu->visible());
  EXPECT_TRUE(f.code->visible());
  EXPECT_TRUE(f.STR->visible());
  EXPECT_FALSE(f.Timer18->enabled());
  EXPECT_TRUE(f.Timer1->enabled());
  EXPECT_EQ(f.Timer1->interval(), 1u);
  EXPECT_TRUE(f.Timer->enabled());
  EXPECT_EQ(int32_t(hudTime), 7);
  EXPECT_EQ(f.v1->left(), 400);
  session.waitMs(30);  // an interval of 1 counts as 10 ms, then the next base tick
  EXPECT_EQ(session.sound().last, "Data/Sound/Orvane.sd");
}

TEST_F(MainMenu, InfoOpensAndClosesAndExitEndsTheProgram) {
  player.click("bi");
  EXPECT_TRUE(f.i->visible());
  player.click("BitBtn18");
  EXPECT_FALSE(f.i->visible());

  player.click("be");
  EXPECT_FALSE(session.app().running());
  EXPECT_EQ(session.app().exitCode(), 0);
}

}  // namespace
}  // namespace skid
