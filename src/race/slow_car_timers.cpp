// The two slow timers that follow the car: Timer6 (once a second) shows the end of a lost run and
// the turbo flame and wraps the car at the right edge; Timer5 (every 300 ms) clears the status
// word and puts out the flame and the jet. So the flame shows only at a Timer6 tick that follows a
// turbo press with no Timer5 tick between them.
#include "app/form1.h"

namespace skid {

void TForm1::Timer6Timer() {
  // Repeated every second while the wreck shows: only a reset that hides it keeps these away.
  if (vc1->visible()) {
    del->setVisible(true);
    bas->setVisible(true);
  }
  if (Label2->text() == "Turbo Power") t1->setVisible(true);
  // The car re-enters at the left edge at the same height; there is no wrap on the left.
  if (v1->left() >= 1000) {
    v1->setLeft(-50);
    vc1->setLeft(-50);
    t1->setLeft(-66);
  }
}

void TForm1::Timer5Timer() {
  Label2->setText("");
  t1->setVisible(false);
  fu1->setVisible(false);
}

}  // namespace skid
