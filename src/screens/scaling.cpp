// The scaling window's own sequence: restored at 0.5 s, colourless at 1.3 s, maximized at 3.3 s,
// hidden for good at 4.3 s.
#include "app/form3.h"
#include "app/window.h"

namespace skid {

void TForm3::Timer1Timer() {
  window().setWindowState(WindowState::Normal);
  Timer1->setEnabled(false);
  Timer2->setEnabled(true);
}

void TForm3::Timer2Timer() {
  window().setColor(colors::None);
  Timer2->setEnabled(false);
  Timer3->setEnabled(true);
}

void TForm3::Timer3Timer() {
  window().setWindowState(WindowState::Maximized);
  Timer3->setEnabled(false);
  Timer4->setEnabled(true);
}

void TForm3::Timer4Timer() {
  window().setVisible(false);
  Timer4->setEnabled(false);
}

}  // namespace skid
