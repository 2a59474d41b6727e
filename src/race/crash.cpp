// The wreck: the car is swapped for its wreck, and once the wreck shows the driving commands are
// switched off. The wreck stays in the car's place and is judged by every rule like the car.
#include "app/form1.h"

namespace skid {

void TForm1::WreckCar() {
  v1->setVisible(false);
  vc1->setVisible(true);
}

void TForm1::Timer13Timer() {
  if (!vc1->visible()) return;
  Left1->setEnabled(false);
  Left2->setEnabled(false);
  Left3->setEnabled(false);
}

}  // namespace skid
