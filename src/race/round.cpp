// Round setup: the reset of a run, the seesaw reset, the obstacle timing of the difficulty presets,
// and the buttons that use them: New, Restart and Start.
#include "app/counters.h"
#include "app/form1.h"

namespace skid {

void TForm1::ResetRound() {
  power = 0;
  turboPower = 0;
  hudTime = 0;
  resultTime = 0;
  Label3->setText("Turbo Power :0");
  Label4->setText("Power :0");
  LT->setText("Time :0");
  LT1->setText("Time :0");
  px->setText("Point:0%");
  points = 0;
  Left1->setEnabled(true);
  Left2->setEnabled(true);
  Left3->setEnabled(true);
  // The car starts high above the ground line and falls onto it.
  v1->setLeft(16);
  vc1->setLeft(16);
  t1->setLeft(0);
  t1->setTop(320);
  v1->setTop(304);
  vc1->setTop(304);
  for (Panel* endPanel : {del, win, bas}) endPanel->setVisible(false);
  vc1->setVisible(false);
  v1->setVisible(true);
  for (Image* pickup : {p1, p2, p3, p4, p5, p6, p7, p8, p9, p10}) pickup->setVisible(true);
  a1b->setTop(337);
  a1->setTop(353);
  // A running clock keeps its beat, so the first second of the new run may be short; a stopped
  // one starts a fresh second.
  Timer->setEnabled(true);
}

void TForm1::ResetSeesaw(int32_t s1Top, int32_t s2Top) {
  for (skid::Timer* t : {Timer7, Timer8, Timer9, Timer12}) t->setEnabled(false);
  s1->setTop(s1Top);
  s2->setTop(s2Top);
  // Off and on again: the seesaw rests for one full period of Timer12, whatever phase it was in.
  Timer12->setEnabled(true);
}

void TForm1::SetObstacleTiming(uint32_t liftStep, uint32_t liftPeriod) {
  // A running timer whose interval changes starts a fresh period, so the lift half under way is
  // lengthened once.
  Timer14->setInterval(liftStep);
  Timer15->setInterval(liftStep);
  Timer16->setInterval(liftPeriod);
  Timer17->setInterval(liftPeriod);
  Timer7->setInterval(1);
  Timer8->setInterval(1);
}

void TForm1::ApplyHard() {
  ResetSeesaw(345, 163);
  SetObstacleTiming(1, 1000);
}

void TForm1::ApplyNormal() {
  ResetSeesaw(343, 154);
  SetObstacleTiming(10, 2000);
}

void TForm1::ApplySimple() {
  ResetSeesaw(323, 164);
  // Step timers at interval 0 never tick: the seesaw stands still while its phases go on.
  Timer7->setInterval(0);
  Timer8->setInterval(0);
  Timer16->setInterval(3000);
  Timer17->setInterval(3000);
  Timer14->setInterval(30);
  Timer15->setInterval(30);
}

void TForm1::ApplyDifficulty() {
  if (RadioButton3->checked()) ApplyHard();
  if (RadioButton2->checked()) ApplyNormal();
  if (RadioButton1->checked()) ApplySimple();
}

// New
void TForm1::BitBtn1Click() {
  ResetSeesaw(345, 163);
  ResetRound();
  ApplyDifficulty();
}

// Restart
void TForm1::BitBtn7Click() {
  ResetSeesaw(345, 163);
  s->setVisible(false);
  ResetRound();
  MoveCarGroup(30, 0);
  ApplyDifficulty();
}

// Start: the panel stays open until a speed extra is chosen; the preset is applied either way.
void TForm1::BitBtn17Click() {
  STR->setVisible(false);
  if (!CheckBox1->checked() && !CheckBox2->checked() && !CheckBox3->checked()) STR->setVisible(true);
  ApplyDifficulty();
}

}  // namespace skid
