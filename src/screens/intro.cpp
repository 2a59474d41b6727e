// The intro on the main window: small at first, full screen from 4 s, the title at 9 s, the main
// menu at 12 s.
#include "app/form1.h"
#include "app/window.h"

namespace skid {

// 4 s: the window fills the screen without a frame and uncovers the intro panel and Skip Intro.
void TForm1::TautoTimer() {
  Timer22->setEnabled(true);
  Timer20->setEnabled(true);
  Panel17->setVisible(false);
  Tauto->setEnabled(false);
  Timer19->setEnabled(true);
  window().setWindowState(WindowState::Maximized);
  window().setAutoScroll(true);
  window().setFormStyle(FormStyle::MDIForm);
  window().setBorderStyle(BorderStyle::None);
  window().setPosition(Position::Default);
}

// The intro car's step. It moves at 1, 2, 3 and 4 s only: from 4 s Timer20 re-times this timer
// every 50 ms to an interval it never reaches.
void TForm1::Timer21Timer() { vx1->setLeft(vx1->left() + 5); }

// 900, 800, ..., 0, then wrapping to about 4.29e9 ms and down from there.
void TForm1::Timer20Timer() { Timer21->setInterval(Timer21->interval() - 100); }

// 9 s: the title. After Skip Intro it shows on the hidden panel, unseen.
void TForm1::Timer22Timer() {
  Timer22->setEnabled(false);
  Label24->setVisible(true);
}

// 12 s: the end of the intro, whatever screen shows by then; the menu music timer starts again
// even in level play.
void TForm1::Timer19Timer() {
  Timer20->setEnabled(false);
  Timer19->setEnabled(false);
  Timer1->setEnabled(true);
  Panel16->setVisible(false);
}

// "Skip Intro" stops none of the intro's timers.
void TForm1::BitBtn33Click() {
  Timer1->setEnabled(true);
  Panel16->setVisible(false);
}

}  // namespace skid
