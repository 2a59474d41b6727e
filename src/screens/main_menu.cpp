// Main menu and the two game modes. There is no mode variable: a mode is what its handler writes
// into the controls, and later handlers read those.
#include <string>
#include <string_view>

#include "app/app.h"
#include "app/form1.h"
#include "screens/jump_buttons.h"

namespace skid {

namespace {

constexpr Color kNightPlayfield = 0x370000;  // dark navy
constexpr Color kDayPlayfield = 0xFF6666;    // light blue-violet

// A level starts without a speed code; the car code and any other text stay.
constexpr std::string_view kSpeedCodes[] = {
    "Car Speed = SP Maximal", "Car Speed = SPq", "Car Speed = SPqm", "Car Speed = SPqqm"};
constexpr std::string_view kNoSpeedCode = "Car Speed = SP";

// Training hides them in this order.
constexpr Image* TForm1::*kSpectators[] = {
    &TForm1::man19, &TForm1::man20, &TForm1::man18, &TForm1::man17, &TForm1::man16,
    &TForm1::man15, &TForm1::man14, &TForm1::man13, &TForm1::man12, &TForm1::man11,
    &TForm1::man10, &TForm1::man9,  &TForm1::man7,  &TForm1::man8,  &TForm1::man5,
    &TForm1::man6,  &TForm1::man3,  &TForm1::man4,  &TForm1::man1,  &TForm1::man2,
};

// Jump buttons the game code has not revealed yet are left alone.
void enableVisibleJumpButtons(TForm1& f, bool enabled) {
  for (Button* TForm1::*button : kJumpButtons)
    if ((f.*button)->visible()) (f.*button)->setEnabled(enabled);
}

// Interval 1 makes the music timer play its track at the next tick, from the beginning.
void switchMusicTimer(Timer* off, Timer* on) {
  off->setEnabled(false);
  on->setEnabled(true);
  on->setInterval(1);
}

// The run is reset under the start panel, which the mode handler has just opened.
void resetRunAndLeaveMenu(TForm1& f) {
  f.ResetRound();
  f.menu->setVisible(false);
  f.ResetSeesaw(345, 163);
}

}  // namespace

// "Start levels" on the main menu, "Levels" on the codes panel.
void TForm1::BitBtn11Click() {
  for (std::string_view code : kSpeedCodes)
    if (Edit2->text() == code) Edit2->setText(std::string(kNoSpeedCode));
  enableVisibleJumpButtons(*this, false);
  Tman4->setEnabled(false);
  Tman3->setEnabled(false);
  Tman1->setEnabled(false);
  Tman2->setEnabled(true);
  a->setVisible(true);
  c->setEnabled(false);
  // Each change runs the box's click handler, which clears the other two; SP2 alone remains.
  CheckBox2->setChecked(false);
  CheckBox3->setChecked(false);
  CheckBox3->setEnabled(false);
  CheckBox1->setChecked(true);
  RadioButton3->setChecked(true);
  RadioButton1->setEnabled(false);
  RadioButton2->setEnabled(false);
  STR->setVisible(true);
  Panel1->setColor(kNightPlayfield);
  Label5->setText("Level1");
  Image157->setVisible(true);
  Image1->setVisible(false);
  switchMusicTimer(Timer1, Timer18);
  resetRunAndLeaveMenu(*this);
}

// "Training" on the main menu, "New" on the codes panel.
void TForm1::BitBtn15Click() {
  enableVisibleJumpButtons(*this, true);
  c->setEnabled(true);
  Tman4->setEnabled(false);
  Tman3->setEnabled(false);
  Tman1->setEnabled(false);
  Tman2->setEnabled(false);
  a->setVisible(false);
  for (Image* TForm1::*spectator : kSpectators) (this->*spectator)->setVisible(false);
  // The player chooses again; the checks stay as they were.
  CheckBox3->setEnabled(true);
  RadioButton1->setEnabled(true);
  RadioButton2->setEnabled(true);
  STR->setVisible(true);
  Label5->setText("Training");
  Panel1->setColor(kDayPlayfield);
  Image1->setVisible(true);
  Image157->setVisible(false);
  switchMusicTimer(Timer18, Timer1);
  resetRunAndLeaveMenu(*this);
}

// "Menu" above the playfield, "Men-res" on the codes panel. The race runs on under the menu, and
// the other panels keep their visibility.
void TForm1::BitBtn2Click() {
  menu->setVisible(true);
  switchMusicTimer(Timer18, Timer1);
}

void TForm1::BitBtn13Click() { o->setVisible(true); }
void TForm1::biClick() { i->setVisible(true); }
void TForm1::BitBtn18Click() { i->setVisible(false); }
void TForm1::beClick() { app().close(); }

}  // namespace skid
